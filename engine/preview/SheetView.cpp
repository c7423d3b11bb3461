#include "engine/preview/SheetView.h"

#include "engine/SheetPainter.h"
#include "engine/Units.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QUrl>
#include <QWheelEvent>

#include <cmath>

namespace pelmora::engine::preview {

namespace {

constexpr double Gap = 16; // pixels between and around the sheets

} // namespace

SheetView::SheetView(QWidget* parent) : QAbstractScrollArea(parent)
{
    viewport()->setMouseTracking(true);
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
}

void SheetView::SetReport(const PreparedReport* report)
{
    report_ = report;
    ApplyFit();
    UpdateScrollBars();
    current_ = -1;
    ShowSheet(0);
    if (current_ < 0) current_ = 0; // a report without sheets
}

void SheetView::SetHighlight(std::optional<TextMatch> match)
{
    highlight_ = match;
    viewport()->update();
}

double SheetView::DotsPerMm() const { return logicalDpiX() / MmPerInch * zoom_; }

QRectF SheetView::SheetRect(int sheet) const
{
    const double dots = DotsPerMm();
    const double width = ContentSize().width();
    double y = Gap;
    for (int i = 0; i < sheet; ++i) y += report_->sheets[i].paper.height() * dots + Gap;
    const QSizeF size = report_->sheets[sheet].paper * dots;
    return QRectF((width - size.width()) / 2, y, size.width(), size.height());
}

QSizeF SheetView::ContentSize() const
{
    if (!report_) return {};
    const double dots = DotsPerMm();
    double width = 0, height = Gap;
    for (const Sheet& s : report_->sheets) {
        width = std::max(width, s.paper.width() * dots);
        height += s.paper.height() * dots + Gap;
    }
    return {std::max(width + 2 * Gap, double(viewport()->width())), height};
}

void SheetView::UpdateScrollBars()
{
    const QSizeF content = ContentSize();
    horizontalScrollBar()->setRange(0, std::max(0, int(content.width()) - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    verticalScrollBar()->setRange(0, std::max(0, int(content.height()) - viewport()->height()));
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setSingleStep(40);
    horizontalScrollBar()->setSingleStep(40);
}

void SheetView::SetZoom(double zoom)
{
    fit_ = Fit::None;
    const int sheet = CurrentSheet();
    zoom_ = std::clamp(zoom, MinZoom, MaxZoom);
    UpdateScrollBars();
    ShowSheet(sheet);
    viewport()->update();
    emit zoomChanged(zoom_);
}

void SheetView::SetFit(Fit fit)
{
    const int sheet = CurrentSheet();
    fit_ = fit;
    ApplyFit();
    UpdateScrollBars();
    ShowSheet(sheet);
    viewport()->update();
}

void SheetView::ApplyFit()
{
    if (!report_ || report_->sheets.empty() || fit_ == Fit::None) return;
    const QSizeF paper = report_->sheets.front().paper;
    const double perMmAtOne = logicalDpiX() / MmPerInch;
    const double byWidth = (viewport()->width() - 2 * Gap) / (paper.width() * perMmAtOne);
    const double byHeight = (viewport()->height() - 2 * Gap) / (paper.height() * perMmAtOne);
    zoom_ = std::clamp(fit_ == Fit::PageWidth ? byWidth : std::min(byWidth, byHeight), MinZoom, MaxZoom);
    emit zoomChanged(zoom_);
}

void SheetView::ShowSheet(int sheet)
{
    if (!report_ || sheet < 0 || sheet >= int(report_->sheets.size())) return;
    navigating_ = true;
    verticalScrollBar()->setValue(int(SheetRect(sheet).top() - Gap));
    navigating_ = false;
    SetCurrent(sheet);
    viewport()->update();
}

void SheetView::SetCurrent(int sheet)
{
    if (sheet == current_) return;
    current_ = sheet;
    emit currentSheetChanged(sheet);
}

void SheetView::ShowItem(const TextMatch& match)
{
    const auto* text = std::get_if<PreparedText>(&report_->sheets[match.sheet].items[match.item]);
    if (!text) return;
    const QRectF sheet = SheetRect(int(match.sheet));
    const double dots = DotsPerMm();
    const QRectF box(sheet.left() + text->box.left() * dots, sheet.top() + text->box.top() * dots,
                     text->box.width() * dots, text->box.height() * dots);
    navigating_ = true;
    const int top = verticalScrollBar()->value();
    if (box.top() < top || box.bottom() > top + viewport()->height())
        verticalScrollBar()->setValue(int(box.center().y() - viewport()->height() / 2));
    const int left = horizontalScrollBar()->value();
    if (box.left() < left || box.right() > left + viewport()->width())
        horizontalScrollBar()->setValue(int(box.left() - Gap));
    navigating_ = false;
    SetCurrent(int(match.sheet));
    viewport()->update();
}

int SheetView::SheetInTheMiddle() const
{
    if (!report_ || report_->sheets.empty()) return 0;
    // The sheet that holds the middle of the view.
    const double middle = verticalScrollBar()->value() + viewport()->height() / 2.0;
    for (int i = 0; i < int(report_->sheets.size()); ++i)
        if (SheetRect(i).bottom() + Gap >= middle) return i;
    return int(report_->sheets.size()) - 1;
}

std::optional<std::pair<int, QPointF>> SheetView::PaperPoint(QPoint viewportPoint) const
{
    if (!report_) return std::nullopt;
    const QPointF content = viewportPoint + QPointF(horizontalScrollBar()->value(), verticalScrollBar()->value());
    for (int i = 0; i < int(report_->sheets.size()); ++i) {
        const QRectF r = SheetRect(i);
        if (r.contains(content)) return std::pair(i, (content - r.topLeft()) / DotsPerMm());
    }
    return std::nullopt;
}

QPoint SheetView::ViewportPoint(int sheet, QPointF mm) const
{
    const QPointF content = SheetRect(sheet).topLeft() + mm * DotsPerMm();
    return (content - QPointF(horizontalScrollBar()->value(), verticalScrollBar()->value())).toPoint();
}

void SheetView::paintEvent(QPaintEvent*)
{
    if (!report_) return;
    QPainter painter(viewport());
    const QPointF scroll(horizontalScrollBar()->value(), verticalScrollBar()->value());
    const QRectF visible(scroll, viewport()->size());
    const double dots = DotsPerMm();
    for (int i = 0; i < int(report_->sheets.size()); ++i) {
        const QRectF r = SheetRect(i);
        if (!r.intersects(visible)) continue;
        const QRectF onScreen = r.translated(-scroll);
        painter.fillRect(onScreen.translated(3, 3), QColor(0, 0, 0, 60));
        painter.fillRect(onScreen, Qt::white);
        painter.save();
        painter.translate(onScreen.topLeft());
        painter.setClipRect(QRectF(QPointF(0, 0), r.size()));
        PaintSheet(painter, report_->sheets[i], dots);
        if (highlight_ && int(highlight_->sheet) == i)
            if (const auto* t = std::get_if<PreparedText>(&report_->sheets[i].items[highlight_->item])) {
                const QRectF box(t->box.topLeft() * dots, t->box.size() * dots);
                painter.fillRect(box, QColor(255, 200, 0, 110));
                painter.setPen(QPen(QColor(230, 120, 0), 1.5));
                painter.drawRect(box);
            }
        painter.restore();
    }
}

void SheetView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    const int sheet = CurrentSheet();
    ApplyFit();
    UpdateScrollBars();
    if (fit_ != Fit::None) ShowSheet(sheet);
}

void SheetView::scrollContentsBy(int, int)
{
    viewport()->update();
    if (!navigating_) SetCurrent(SheetInTheMiddle());
}

void SheetView::mouseDoubleClickEvent(QMouseEvent* event)
{
    const auto at = PaperPoint(event->position().toPoint());
    if (!editable_ || !at) return;
    if (const auto item = TextItemAt(report_->sheets[at->first], at->second)) emit textDoubleClicked(at->first, *item);
}

const PreparedText* SheetView::LinkAt(QPoint viewportPoint) const
{
    const auto at = PaperPoint(viewportPoint);
    if (!at) return nullptr;
    const auto item = TextItemAt(report_->sheets[at->first], at->second);
    if (!item) return nullptr;
    const auto* text = std::get_if<PreparedText>(&report_->sheets[at->first].items[*item]);
    return text && !text->look->href.isEmpty() && !text->text.isEmpty() ? text : nullptr;
}

void SheetView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        if (const PreparedText* link = LinkAt(event->position().toPoint())) QDesktopServices::openUrl(QUrl(link->look->href));
    QAbstractScrollArea::mousePressEvent(event);
}

void SheetView::mouseMoveEvent(QMouseEvent* event)
{
    viewport()->setCursor(LinkAt(event->position().toPoint()) ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QAbstractScrollArea::mouseMoveEvent(event);
}

void SheetView::wheelEvent(QWheelEvent* event)
{
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QAbstractScrollArea::wheelEvent(event);
        return;
    }
    const double notches = event->angleDelta().y() / 120.0; // a touchpad sends parts of a notch
    if (notches != 0) SetZoom(zoom_ * std::pow(ZoomStep, notches));
    event->accept();
}

} // namespace pelmora::engine::preview
