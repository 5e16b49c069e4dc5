// Report plug-ins: programs configured in the program's ini file that make
// a whole drawn report themselves. The section "ReportPlugins" names, in
// the values of its entries, one section per plug-in with the keys "Name",
// "Server", "Module" and "ExecuteWithoutData", and here also "SendPassword"
// (the database password goes to the plug-in only when "True") and
// "Timeout" (seconds the plug-in may take, 60 when missing).
//
// The call (QuarvoGetGraphicReport): "Server" is the absolute path of an
// executable. It is started without arguments, reads the parameter text
// (its lines ending in CR LF) on its standard input and writes the class
// XML of a TYClass_GraphicDrawReport to its standard output, then exits
// with 0. Nothing secret ever reaches the command line.
#pragma once

#include "core/TY_Quarvo.h"
#include "graphics/reports/TYClass_GraphicDrawReport.h"

#include <QStringList>

class TYClass_Database;
class TYClass_DrawReport;

#define TYClass_ReportPlugin_ITEMS(X)                                                                        \
    X(VALUE, 1, TY_PropertyString, String, PluginName, SetPluginName, "PluginName")                          \
    X(VALUE, 2, TY_PropertyString, String, PluginServer, SetPluginServer, "PluginServer")                    \
    X(VALUE, 3, TY_PropertyString, String, PluginModul, SetPluginModul, "PluginModul")                       \
    X(VALUE, 4, TY_PropertyByte, Boolean, ExecuteWithoutData, SetExecuteWithoutData, "ExecuteWithoutData")

class TYClass_ReportPlugin : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ReportPlugin, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ReportPlugin)
    void InitProperties() override;
    void AssignRuntime(const TY_Quarvo* Source) override;
    QString GetUserClassName() const override { return PluginName(); }

    // Run-time fields, from the ini section.
    bool SendPassword = false;
    qint32 TimeoutMs = 60000;
};

#define TYClass_ReportPlugins_ITEMS(X) X(COLLECTION, TYClass_ReportPlugin, "")

class TYClass_ReportPlugins : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ReportPlugins, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ReportPlugins)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    TYClass_ReportPlugin* PluginAt(int Index) const
    {
        return CollectionItemClass<TYClass_ReportPlugin>(Index);
    }

    // The list anew from the ini file; a section without "Name" or "Server"
    // is left out, a section named twice is listed twice.
    void ReadFromConfig(const QString& IniFileName);
    // "not chosen" (3343), then every plug-in's name in list order.
    void GetItems(QStringList& Strings) const;
    // The first plug-in of that name (any case), or null.
    TYClass_ReportPlugin* FindPlugin(const QString& AName) const;
};

// The program's plug-in list (filled at start-up, never stored).
TYClass_ReportPlugins& QuarvoReportPlugins();

// The parameter text with the value of every "Password=" line replaced by
// "***", for logs.
QString MaskedPluginParams(const QStringList& Params);

// What the plug-in program answered: its standard output, or why there is
// none (it could not start, took too long, ended with an error or wrote
// nothing).
struct TQuarvoPluginAnswer {
    bool Ok = false;
    QByteArray Output;
    QString Reason;
};
// Runs the plug-in's program with the parameter text on its standard input.
TQuarvoPluginAnswer CallReportPlugin(const TYClass_ReportPlugin& Plugin, const QStringList& Params);

// A drawn report from the class XML of a plug-in's answer or of a stored
// report: refused beyond kMaxReportXmlBytes or kMaxReportXmlElements, and
// freed when the text does not load (EQuarvoError raised).
inline constexpr qsizetype kMaxReportXmlBytes = 64 * 1024 * 1024;
inline constexpr qsizetype kMaxReportXmlElements = 4000000;
QuarvoPtr<TYClass_GraphicDrawReport> LoadGraphicDrawReportXML(const QByteArray& AXML);

// The parameter text for the plug-in: the database's plug-in parameters
// (without the "Password=" line unless the plug-in's section sends it),
// else "[Params]" and "Module=".
QStringList ReportPluginParams(const TYClass_Database* Database, const QStringList& ObjectIDs,
                               const TYClass_ReportPlugin& Plugin);

// The plug-in report of the element from the list APlugins, or null; a
// failure leaves its text in the element's LastPluginError.
QuarvoPtr<TYClass_GraphicDrawReport> ExecuteReportPlugin(TYClass_DrawReport& Element,
                                                         const TYClass_ReportPlugins& APlugins);
