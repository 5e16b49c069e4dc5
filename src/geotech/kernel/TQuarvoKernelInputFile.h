// The kernel input file: one XML document per analysis serie, in one of
// two shapes, written in one piece. The analysis execution fills the
// descriptions below; the ground masses, foundations, model norms and
// value sets write their own elements (their MorvelXML).
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

class TYClass_InputPropertiesValues;
class TYClass_Morvel_Analyse;
class TYClass_MorvelO_Foundation;
class TYClass_MorvelO_GroundMass;
class TYClass_MorvelO_ModelNorms;

// One analysis of the serie: its configuration (or none, then its own name
// and "unknown GUID" are written) and its model norms.
struct TKernelInputAnalysis {
    const TYClass_Morvel_Analyse* Config = nullptr;
    QString Name;
    const TYClass_MorvelO_ModelNorms* ModelNorms = nullptr;
};

// A basic analysis ("AnalysisInputData"). The serie starts with the
// analysis being run; ground masses and foundations come in the order of
// the execution's GUID lists (a mass chosen twice is written twice).
struct TKernelInputBasic {
    QString GeneratorName;
    QString OutputFile;
    QList<TKernelInputAnalysis> Serie;
    const TYClass_InputPropertiesValues* Values = nullptr;
    QList<const TYClass_MorvelO_GroundMass*> GroundMasses;
    bool UseGroundMassInName = true;
    QList<const TYClass_MorvelO_Foundation*> Foundations;
    bool UseActionInName = true;
};

// A data sequence of a considered result: "name [unit]", the depths (NaN
// for a line without one, written empty) and the values of its table.
struct TKernelInputSequence {
    QString Name;
    QList<double> Depths;
    QStringList Values;
};

// A considered result of a post-processing analysis.
struct TKernelInputResult {
    QDateTime KernelRun;
    QString KernelVersion;
    QString KernelName;
    QString Name;
    QString Variation;
    QString TreeName;
    QString FullName;
    TKernelInputAnalysis Analysis;
    const TYClass_InputPropertiesValues* Values = nullptr;
    const TYClass_MorvelO_GroundMass* GroundMass = nullptr;
    const TYClass_MorvelO_Foundation* Foundation = nullptr;
    QList<TKernelInputSequence> Sequences;
};

// A post-processing analysis ("PostProcessingInputData").
struct TKernelInputPostProcessing {
    QString GeneratorName;
    QString OutputFile;
    QList<TKernelInputAnalysis> Serie;
    const TYClass_InputPropertiesValues* Values = nullptr;
    QList<TKernelInputResult> Results;
};

QByteArray KernelInputBasicXML(const TKernelInputBasic& Input);
QByteArray KernelInputPostProcessingXML(const TKernelInputPostProcessing& Input);

// Writes the bytes in one piece: the file appears whole or not at all.
bool WriteKernelInputFile(const QString& FileName, const QByteArray& Bytes, QString* Why);
