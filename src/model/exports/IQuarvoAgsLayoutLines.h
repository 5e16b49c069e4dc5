// The layouts of an AGS configuration (".AED" layout list) as the AGS export
// sees them: the layouts of its report "AGSExport" in the report's order,
// each with its parameters "AGSEXPORT" and "LOCATIONS", and the lines the
// layout's report elements produce when it is filled with a set of objects.
// The layout list's library provides it; the export only reads it.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class IQuarvoPublicationNode;

struct TQuarvoAgsLayout {
    QString Description;
    // The layout's AGS group as written ("GEOL", "ABBR", "**ABBR", "LOCA" ...).
    QString AgsExport;
    // "1": filled with the current single object only.
    QString Locations;
};

class IQuarvoAgsLayoutLines {
public:
    virtual ~IQuarvoAgsLayoutLines() = default;
    // Whether the configuration has the report "AGSExport".
    virtual bool HasExportReport() const = 0;
    // The existing layouts of the report, in its order.
    virtual QList<TQuarvoAgsLayout> Layouts() const = 0;
    // The layout filled with the objects: its header rows ("GROUP",
    // "HEADING", "UNIT", "TYPE") and one "DATA" line per report row, already
    // in the AGS line form; appended to Lines.
    virtual void AppendLines(int LayoutIndex, const QList<IQuarvoPublicationNode*>& Objects,
                             QStringList& Lines) = 0;
};

// Opens the configuration file; raises when it cannot be loaded.
using TQuarvoAgsLayoutLinesFactory =
    std::function<std::unique_ptr<IQuarvoAgsLayoutLines>(const QString& FileName)>;
// Installed by the library that reads layout lists; none until then.
void SetQuarvoAgsLayoutLinesFactory(TQuarvoAgsLayoutLinesFactory Factory);
const TQuarvoAgsLayoutLinesFactory& QuarvoAgsLayoutLinesFactory();
