// The graphics side of "Check measurements": the node's graphic documents
// ("YGF") of the document archive, one loaded from its stored data without
// its first calculation, its time-line series that check values (regression,
// generator, checked fixed line) with their source links, and the
// calculation with "RegressionEvents" set while the chosen series raises its
// events into the method's sinks.
#pragma once

#include "ui/measurements/import/TMethCheckImportValues.h"

class TQuarvoCheckGraphics : public IQuarvoCheckGraphics {
public:
    QStringList GraphicNames(TYClass_Database& Database, const QString& ProjectID,
                             const QString& INVID) override;
    std::unique_ptr<IQuarvoCheckGraphic> LoadGraphic(TYClass_Database& Database, const QString& ProjectID,
                                                     const QString& INVID, const QString& Name,
                                                     TY_Quarvo* Node) override;
};

// Installs the program's graphics side of the check (once).
void InstallQuarvoCheckGraphics();
