#include "engine/TextBox.h"

namespace pelmora::engine {

TextGaps GapsOf(const Frame& frame)
{
    return {frame.left ? FramedGapX : TextGapX, frame.top ? FramedGapY : TextGapY,
            frame.right ? FramedGapX : TextGapX, frame.bottom ? FramedGapY : TextGapY};
}

Frame TurnedUpwards(const Frame& frame)
{
    Frame turned = frame;
    turned.left = frame.bottom;
    turned.top = frame.left;
    turned.right = frame.top;
    turned.bottom = frame.right;
    return turned;
}

} // namespace pelmora::engine
