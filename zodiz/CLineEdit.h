#pragma once
#include <QLineEdit>

namespace KestraGUIToolkit {

class CLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit CLineEdit(QWidget* parent = nullptr);
};

} // namespace KestraGUIToolkit
