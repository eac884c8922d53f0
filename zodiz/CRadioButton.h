#pragma once
#include <QRadioButton>

namespace KestraGUIToolkit {

class CRadioButton : public QRadioButton
{
    Q_OBJECT
public:
    explicit CRadioButton(QWidget* parent = nullptr);
};

} // namespace KestraGUIToolkit
