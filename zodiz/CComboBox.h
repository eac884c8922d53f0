#pragma once
#include <QComboBox>

namespace KestraGUIToolkit {

class CComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit CComboBox(QWidget* parent = nullptr);
};

} // namespace KestraGUIToolkit
