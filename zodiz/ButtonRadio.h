#pragma once
#include <QRadioButton>

namespace zodiz {

// A radio button the style sheets can tell apart from the plain one.
class ButtonRadio : public QRadioButton
{
    Q_OBJECT
public:
    explicit ButtonRadio(QWidget* parent = nullptr);
    explicit ButtonRadio(const QString& text, QWidget* parent = nullptr);
};

} // namespace zodiz
