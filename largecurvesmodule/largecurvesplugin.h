#pragma once

#include "largecurvesfactory.h"

#include <QObject>

// The module's entry: the Large Curves window with the Attack tab after its own tabs.
class LargeCurvesPlugin : public QObject, public LargeCurvesFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID LargeCurvesFactory_iid)
    Q_INTERFACES(LargeCurvesFactory)

public:
    std::unique_ptr<QWidget> createWindow() override;
};
