/*
 * Fills an opened text-document template in memory; nothing here writes the report file.
 * SetTemplate opens the template in the generator that InitProperties creates, parameter values
 * are then set on that generator, and Execute runs the passes over it. GetExecuteEnabled looks
 * only at the two file names, not at the values.
 */
#include "ui/publications/TYClass_PublicationMethodCreateDatabaseReport.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

QUARVO_CLASS_IMPL(TYClass_PublicationMethodCreateDatabaseReport)
QUARVO_ITEMS_IMPL(TYClass_PublicationMethodCreateDatabaseReport)

bool QuarvoTargetWritable(const QString& Path)
{
    const QFileInfo info(Path);
    if (Path.isEmpty() || info.isDir() || !info.absoluteDir().exists()) return false;
    if (info.exists()) return info.isWritable();
    // For a new file the answer comes from creating a temporary one in the folder; QTemporaryFile
    // removes it when probe goes out of scope.
    QTemporaryFile probe(info.absolutePath() + QStringLiteral("/.quarvo-probe-XXXXXX"));
    return probe.open();
}

void TYClass_PublicationMethodCreateDatabaseReport::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
    if (!FQuarvoODT) FQuarvoODT = CreateRoot<TYCLASS_QuarvoOpenDocumentText>();
}

QString TYClass_PublicationMethodCreateDatabaseReport::GetUserClassName() const
{
    return GetResString(8386);
}

bool TYClass_PublicationMethodCreateDatabaseReport::GetExecuteEnabled() const
{
    return !FileName.isEmpty() && !FileNameTarget.isEmpty();
}

void TYClass_PublicationMethodCreateDatabaseReport::SetTemplate(const QString& AFileName)
{
    FileName = AFileName;
    if (!AFileName.isEmpty()) FQuarvoODT->OpenDocument(AFileName, QString());
}

void TYClass_PublicationMethodCreateDatabaseReport::Execute()
{
    if (!FQuarvoODT->PropertiesValuesFilled()) return;
    if (!QuarvoTargetWritable(FileNameTarget)) throw EQuarvoError::CreateResFmt(1709, {FileNameTarget});
    FQuarvoODT->OnCancelQuery = [this] { return CancelRequested(); };
    // PrepareDocument comes first because the spans written by ProduceMakros refer to the styles
    // it inserts.
    FQuarvoODT->PrepareDocument();
    FQuarvoODT->ProducePropertiesValues();
    // The user name and the password are not handed on: the layout
    // requests do not carry them.
    FQuarvoODT->ProduceLayouts(Database ? Database->DatabaseName() : QString(), QString(), QString(),
                               DoReplace);
    FQuarvoODT->ProduceMakros(DoReplace);
}
