#pragma once

#include "engine/LayoutModel.h"

#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <string>
#include <variant>
#include <vector>

// A prepared report: sheets of positioned items, ready to be drawn at any
// scale or walked by an exporter. Positions are millimetres from the top left
// corner of the paper.

namespace pelmora::engine {

struct PreparedText {
    QRectF box;
    QString text;
    TextStyle style;
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Center;
    Frame frame;
    bool wrap = false;
    int rotation = 0;
    QString href;
};

struct PreparedLine {
    QPointF from;
    QPointF to;
    double width = 1;
};

struct PreparedRect {
    QRectF box;
    double width = 1;
};

struct PreparedCheck {
    QRectF box;
    bool checked = false;
    double width = 1;
};

struct PreparedPicture {
    QRectF box;
    QImage image;
};

using PreparedItem = std::variant<PreparedText, PreparedLine, PreparedRect, PreparedCheck, PreparedPicture>;

struct Sheet {
    QSizeF paper{210, 297};
    std::vector<PreparedItem> items;
};

struct PreparedReport {
    std::string name;
    std::vector<Sheet> sheets;
};

} // namespace pelmora::engine
