#pragma once

#include <QtPlugin>

#include <memory>

class QWidget;

// What the Large Curves module gives the program: its window, with every tab.
class LargeCurvesFactory
{
public:
    virtual ~LargeCurvesFactory() = default;
    virtual std::unique_ptr<QWidget> createWindow() = 0;
};

#define LargeCurvesFactory_iid "org.kelvane.kelvane.LargeCurvesFactory/1"
Q_DECLARE_INTERFACE(LargeCurvesFactory, LargeCurvesFactory_iid)
