// The host's reading of what the analysis kernel wrote: the summary file
// (errors, warnings and the execute message) and one result file (the
// analysis, its ground model and foundation in result form, the computed
// series as data-sequence lines and the XY tables), into plain structs.
// Making objects of them is the importer's work, so these are tested on
// files alone.
//
// Files are read through the persistent tree (TYClass_QuarvoTree): element
// and attribute names compared ignoring case, the whole tree searched depth
// first or a node's direct children. Kernel files are outside input: the
// parser loads no DTD, substitutes no entity and never uses the network, a
// file above MaxKernelFileBytes is refused before it is read, and a file
// that does not parse, or is an HTML page, raises 1632 with its name.
#pragma once

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>

inline constexpr qint64 MaxKernelFileBytes = 256LL * 1024 * 1024;

// The file numbers above this are not read (the kernel writes no more).
inline constexpr int MaxKernelResultFiles = 1000000;

// An element with its attributes in document order (a text-only element
// has "Text" first).
struct TKernelElement {
    QString Name;
    QList<QPair<QString, QString>> Attributes;
    bool HasAttributes() const { return !Attributes.isEmpty(); }
    // The first attribute of that name, ignoring case; empty when none.
    QString Attr(const QString& AName) const;
    bool Has(const QString& AName) const;
};

struct TKernelMessageRecord {
    QString Type;
    QString Category;
    QString Message;
    QString ID;
    QString AnalysisGUID;
};

struct TKernelSummary {
    QList<TKernelMessageRecord> Errors;
    QList<TKernelMessageRecord> Warnings;
    QString ExecuteMessage;
};

// A group of parameters without attributes of its own: a ground unit or a
// foundation section.
struct TKernelResultGroup {
    QString Name;
    QList<TKernelElement> Parameters;
};

// The analysis, ground-model or action element of a result.
struct TKernelResultPart {
    bool Present = false;
    QString ElementName;
    QString Name;
    QString Variation;
    QString FullName;
    QString TreeName;
    QString GUID;
    // The children with attributes, in order.
    QList<TKernelElement> Parameters;
    // The children without attributes, in order.
    QList<TKernelResultGroup> Groups;
};

struct TKernelSeries {
    QString Name;
    QString Unit;
    QString Independent;
    QStringList Values;
};

// A computed series as a data sequence of the analysis result.
struct TKernelDataSequence {
    QString Name;       // series name, " [unit]" when it has a unit
    QStringList Lines;  // "x<TAB>y" or "y"
    QString IndependentName;
    QString IndependentUnit;
};

struct TKernelXYHeader {
    QString Name;
    bool Float = false;
    QString FullName;
    QString Unit;
};

struct TKernelXYTable {
    QString Name;
    QString DisplayName;
    QList<TKernelXYHeader> Headers;
    // Per point the (field name, text) pairs of its children with attributes.
    QList<QList<QPair<QString, QString>>> Rows;
};

struct TKernelResultFile {
    QString FileName;
    QString KernelName;
    QString KernelVersion;
    QDateTime KernelRun;  // invalid when "run-date" is empty
    QString ExecuteMessage;
    TKernelResultPart Analysis;  // "Analysis" or "PostProcessingAnalysis"
    // The analysis-type parameter ("analysisType" or "postProcessingType"
    // with a "valueGUID"); its GUID is checked against the configuration by
    // the importer.
    TKernelElement AnalysisType;
    bool HasAnalysisType = false;
    TKernelResultPart GroundModel;
    TKernelResultPart Action;
    // The series of a data set of more than one child.
    bool HasDataSet = false;
    QList<TKernelSeries> Series;
    bool HasDataPointContainers = false;
    QList<TKernelXYTable> Tables;
};

// Raises EQuarvoError 1632 with the file name for a file that is too large,
// cannot be read, does not parse, declares entities or is an HTML page.
TKernelSummary ReadKernelSummary(const QString& FileName);
// PostProcessing selects the element "PostProcessingAnalysis" and the
// type parameter "postProcessingType".
TKernelResultFile ReadKernelResultFile(const QString& FileName, bool PostProcessing);

// The data sequences of the series whose independent series exists: line i
// is the independent value rounded to 3 decimals ("1.500"), a tab and the
// dependent value, for every i below both counts; further dependent values
// stand alone on their lines.
QList<TKernelDataSequence> KernelDataSequences(const QList<TKernelSeries>& Series);

// The path of result file Index (from 1) of the output file: its folder, its
// base name, "_", the number and ".xml".
QString KernelResultFileName(const QString& OutputFile, int Index);
