#pragma once

#include "engine/PreparedReport.h"

#include <QAbstractScrollArea>

#include <optional>

namespace pelmora::engine::preview {

// The sheets of a prepared report one below the other, drawn through the
// report's painter at the chosen zoom; zoom 1.0 shows the paper at its size.
class SheetView : public QAbstractScrollArea {
    Q_OBJECT
public:
    enum class Fit { None, PageWidth, WholePage };

    // One step of zoom in or out: a button, a key or a notch of the wheel.
    static constexpr double ZoomStep = 1.25;
    // The zooms the view shows, 25 to 400 per cent; a zoom asked for
    // outside them, by a fit too, is brought to the nearest.
    static constexpr double MinZoom = 0.25;
    static constexpr double MaxZoom = 4.0;

    explicit SheetView(QWidget* parent = nullptr);

    void SetReport(const PreparedReport* report);
    void SetHighlight(std::optional<TextMatch> match);
    void SetEditable(bool editable) { editable_ = editable; }

    // A zoom of its own ends any fit; a fit recomputes the zoom when the
    // view changes size.
    void SetZoom(double zoom);
    void SetFit(Fit fit);
    double Zoom() const { return zoom_; }
    Fit CurrentFit() const { return fit_; }

    // Sheets count from 0 here. The current sheet is the one last shown, or,
    // once the user scrolls, the one in the middle of the view.
    void ShowSheet(int sheet);
    void ShowItem(const TextMatch& match);
    int CurrentSheet() const { return current_; }

    // Where a point of the viewport lies on the paper: sheet and millimetres.
    std::optional<std::pair<int, QPointF>> PaperPoint(QPoint viewportPoint) const;
    // The viewport point of a point on the paper.
    QPoint ViewportPoint(int sheet, QPointF mm) const;

signals:
    void currentSheetChanged(int sheet);
    void textDoubleClicked(int sheet, std::size_t item);
    // Whenever the zoom changes, by a fit too.
    void zoomChanged(double zoom);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    // Ctrl with the wheel zooms; the wheel alone scrolls.
    void wheelEvent(QWheelEvent* event) override;

private:
    double DotsPerMm() const;
    QRectF SheetRect(int sheet) const; // in content coordinates
    QSizeF ContentSize() const;
    void UpdateScrollBars();
    void ApplyFit();
    const PreparedText* LinkAt(QPoint viewportPoint) const;
    int SheetInTheMiddle() const;
    void SetCurrent(int sheet);

    const PreparedReport* report_ = nullptr;
    std::optional<TextMatch> highlight_;
    double zoom_ = 1.0;
    Fit fit_ = Fit::None;
    bool editable_ = false;
    int current_ = 0;
    bool navigating_ = false;
};

} // namespace pelmora::engine::preview
