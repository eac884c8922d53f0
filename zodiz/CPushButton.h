#pragma once
#include <QPushButton>

namespace KestraGUIToolkit {

class CPushButton : public QPushButton
{
    Q_OBJECT
public:
    explicit CPushButton(QWidget* parent = nullptr);
};

} // namespace KestraGUIToolkit
