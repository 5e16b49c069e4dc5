// Reading a query class whose stored form has had three generations: the
// current one, the version before it with 8-bit texts, and an old object of
// another class below that, which is converted.
#pragma once

#include <QtGlobal>

#include <functional>

class TQuarvoStream;
class TSObject;
struct TSClassInfo;
struct TSTMIdf;

// Checks the stream's identifier first (another identifier or a newer
// version is refused before anything changes). From CurrentHi on LoadCurrent
// reads the stream; at CurrentHi - 1 it reads it with 8-bit texts; below, the
// old object must be of LegacyClass and goes to ConvertLegacy, else 1631.
// The 8-bit setting holds for this load only and is restored on every exit.
void LoadQuarvoStoredGenerations(TQuarvoStream& S, const TSTMIdf& Idf, quint8 CurrentHi,
                                 const TSClassInfo& LegacyClass, const std::function<void()>& LoadCurrent,
                                 const std::function<void(const TSObject&)>& ConvertLegacy);
