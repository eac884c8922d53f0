#include "zodiz/Restyle.h"

#include <QPushButton>
#include <QStyle>
#include <QWidget>

namespace zodiz {

void repolish(QWidget* widget, QStyle* alsoWith)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    if (alsoWith) {
        alsoWith->unpolish(widget);
        alsoWith->polish(widget);
    }
    widget->update();
}

QPushButton* makeTitleButton(QWidget* parent, const char* objectName)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setFocusPolicy(Qt::NoFocus);
    button->setFlat(true);
    return button;
}

} // namespace zodiz
