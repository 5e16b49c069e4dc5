// The demo's grain-size analysis: Demo 2's disturbed sample (1.00-1.30 m,
// the silty sand "S,u") sieved from 16 mm to 0.063 mm with the pan and its
// fines measured with a hydrometer for a day, stored as the class XML of a
// "G78" record, so that a grain chart and report have a sample to show.
#pragma once

#include "core/TY_Object.h"

#include <QString>

class TYClass_Database;
class TYClass_GrainMain;

// The sample that carries the analysis: the first sample of Demo 2.
inline constexpr qint32 QuarvoDemoGrainSampleNumber = 1;

// The analysis as the laboratory entered it, recomputed: a combined
// analysis of 500 g dry mass with ten sieves and eight hydrometer readings
// from 30 s to 24 h (water at 20 °C, grain density 2.65 g/cm³), liquid and
// plastic limit 24 and 20 %, its Dg, Fg, soil name and DIN 18196 group set.
QuarvoPtr<TYClass_GrainMain> MakeQuarvoDemoGrainAnalysis();

// Writes the analysis of MakeQuarvoDemoGrainAnalysis as Demo 2's first
// sample's "G78" record (GRZRESULT the class XML, GRZSOIL the soil type)
// through the measurement database service; without the data type in the
// system description or without Demo 2 nothing is written.
void FillQuarvoDemoGrainAnalysis(TYClass_Database& Database, const QString& ProjectID);
