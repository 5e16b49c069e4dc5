// What the tests of the frames around a data type share: a frame bound to an
// object and filled, controls found by their names, and choices made as the
// user makes them (through activated, which programmatic changes do not emit).
#pragma once

#include "ui/framework/frames/Y3BFrame.h"
#include "ui/measurementdefs/MeasurementDefsTestSupport.h"

#include <QComboBox>

#include <memory>

namespace SatelliteTest {

template <class F>
std::unique_ptr<F> Bind(TY_Quarvo* Object)
{
    auto frame = std::make_unique<F>();
    frame->SetPropertyClassObject(Object, nullptr);
    frame->SetupEdits();
    return frame;
}

template <class T>
T* Child(const QWidget& W, const char* Name)
{
    T* c = W.findChild<T*>(QString::fromLatin1(Name));
    EXPECT_NE(c, nullptr) << Name;
    return c;
}

inline void Choose(QComboBox* Combo, int Index)
{
    Combo->setCurrentIndex(Index);
    emit Combo->activated(Index);
}

inline int IndexContaining(const QComboBox* Combo, const QString& Text)
{
    for (int i = 0; i < Combo->count(); ++i)
        if (Combo->itemText(i).contains(Text)) return i;
    return -1;
}

}  // namespace SatelliteTest
