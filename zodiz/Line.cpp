#include "zodiz/Line.h"

namespace zodiz {

Line::Line(QWidget* parent, Qt::Orientation orientation)
    : QFrame(parent)
{
    setFrameShape(orientation == Qt::Horizontal ? QFrame::HLine : QFrame::VLine);
    setFrameShadow(QFrame::Sunken);
}

} // namespace zodiz
