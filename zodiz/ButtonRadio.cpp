#include "zodiz/ButtonRadio.h"

namespace zodiz {

ButtonRadio::ButtonRadio(QWidget* parent)
    : QRadioButton(parent)
{
}

ButtonRadio::ButtonRadio(const QString& text, QWidget* parent)
    : QRadioButton(text, parent)
{
}

} // namespace zodiz
