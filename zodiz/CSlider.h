#pragma once
#include <QSlider>

namespace KestraGUIToolkit {

class CSlider : public QSlider
{
    Q_OBJECT
public:
    explicit CSlider(QWidget* parent = nullptr);
};

} // namespace KestraGUIToolkit
