// The publication method "Create report": fills a text-document template
// (".odt") from the node's database with the report generator. The run
// fills the document in memory; the frame's after-execute step shows the
// change protocol and writes the report only when the user confirms it.
#pragma once

#include "model/publications/TYClass_PublicationMethod.h"
#include "ui/publications/TYCLASS_QuarvoOpenDocumentText.h"

#include <QString>

#define TYClass_PublicationMethodCreateDatabaseReport_ITEMS(X)

class TYClass_PublicationMethodCreateDatabaseReport : public TYClass_PublicationMethod {
    QUARVO_CLASS(TYClass_PublicationMethodCreateDatabaseReport, TYClass_PublicationMethod)
    QUARVO_ITEMS(TYClass_PublicationMethodCreateDatabaseReport)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 MethodVUID() const override { return 54; }
    bool GetExecuteEnabled() const override;
    // Missing parameter values: nothing happens. A target that cannot be
    // written raises 1709 before the document is touched.
    void Execute() override;

    // Stores the template and opens it (in a new temporary folder).
    void SetTemplate(const QString& AFileName);
    TYCLASS_QuarvoOpenDocumentText* QuarvoODT() const { return FQuarvoODT.get(); }

    QString FileName;
    QString FileNameTarget;
    bool DoReplace = false;

private:
    QuarvoPtr<TYCLASS_QuarvoOpenDocumentText> FQuarvoODT;
};

// Whether a file can be written at Path (its folder exists and takes a new file).
bool QuarvoTargetWritable(const QString& Path);
