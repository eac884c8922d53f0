#include "zodiz/Restyle.h"

#include <QPushButton>
#include <QStyle>
#include <QWidget>

namespace zodiz {

void repolish(QWidget* widget, QStyle* alsoWith)
{
    // A widget not yet polished reads its selectors when it first is; until
    // then only what the style may already have cached about it is dropped.
    // Polishing it here would be done again, in full, when it is shown.
    const bool polished = widget->testAttribute(Qt::WA_WState_Polished);
    widget->style()->unpolish(widget);
    if (polished)
        widget->style()->polish(widget);
    if (alsoWith) {
        alsoWith->unpolish(widget);
        if (polished)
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
