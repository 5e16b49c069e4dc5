// The layouts among the data-sequence calculations: a layout file whose
// charts calculate series of the edited object. The graphic documents that
// load and calculate it come after this library, so the program installs
// the run of one at start-up, as it installs the layer preview's graphic.
#pragma once

#include <QString>

#include <functional>

class TYClass_QuarvoObject;

// Loads the layout file, lets its charts calculate the data-sequence series
// of the object as an object of the database of that name (the object stays
// the caller's and gets the series), and frees the layout; whether a series
// was calculated. Raises when the layout cannot be loaded or calculated.
using TDataSeqLayoutCalculation =
    std::function<bool(const QString& LayoutFile, const QString& DatabaseName, TYClass_QuarvoObject& Object)>;
void SetDataSeqLayoutCalculation(TDataSeqLayoutCalculation Calculation);
// The installed run; empty while none is.
const TDataSeqLayoutCalculation& DataSeqLayoutCalculation();
// The installed run, else an internal error naming the missing service.
bool RunDataSeqLayoutCalculation(const QString& LayoutFile, const QString& DatabaseName,
                                 TYClass_QuarvoObject& Object);
