#pragma once
#include <QMenu>

namespace KestraGUIToolkit {

class CMenu : public QMenu
{
    Q_OBJECT
public:
    explicit CMenu(QWidget* parent = nullptr);
};

} // namespace KestraGUIToolkit
