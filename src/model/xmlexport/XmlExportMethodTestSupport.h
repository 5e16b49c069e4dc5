// Test helpers of the XML export method: a query node whose result objects
// live in memory, a template configuration with one borehole template, and a
// loader that fills the run copy's object as the database would.
#pragma once

#include "core/EQuarvoError.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "model/publications/ExportNodeTestSupport.h"
#include "model/publications/IQuarvoPublicationNode.h"
#include "model/publications/Quarvo_PublicationsClasses.h"
#include "model/xmlexport/TYClass_PublicationMethodExportXML.h"
#include "model/xmlexport/XmlExportTestSupport.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <memory>
#include <vector>

namespace XmlExportTest {

inline constexpr char kXmlTestProject[] = "ABC123";
// A node of the object manager in memory: a query node with its result
// objects, or one object.
using TExportNode = TExportTestNode<pubq_CanXMLExport, kXmlTestProject>;

class XmlMethodFixture : public XmlFixture {
protected:
    void SetUp() override
    {
        XmlFixture::SetUp();
        RegisterQuarvoPublicationsClasses();
        ASSERT_NE(CreateQuarvoConfig(FDataDir.path() + QLatin1Char('/')), nullptr);
        ASSERT_TRUE(QDir().mkpath(QuarvoConfig()->ConfigSystem()->ConfigFolder()));
        ExportDir = FDataDir.filePath(QStringLiteral("out"));
        ASSERT_TRUE(QDir().mkpath(ExportDir));
        Query.Caption = QStringLiteral("Wells");
    }
    void TearDown() override
    {
        Method.reset();
        FreeQuarvoConfig();
        XmlFixture::TearDown();
    }
    QString TemplateFile() const { return QuarvoConfig()->ConfigSystem()->XMLTemplateFile(); }

    // A borehole template "Borehole XML": <Borehole id="$LOCID$"><Name>$LONGNAME$</Name></Borehole>,
    // which the schema of the tests accepts.
    static TYClass_XML_Document* AddTemplate(TYClass_XML_TemplateConfig& Config,
                                             const QString& AName = QStringLiteral("Borehole XML"))
    {
        auto* doc = Config.GetXML_Documents()->AddClassToCollection<TYClass_XML_Document>();
        doc->SetDisplayName(AName);
        doc->SetOTDescriptor(QStringLiteral("BOH"));
        doc->SetDescription(QStringLiteral("Boreholes with their names"));
        doc->GetRootNode()->SetTagName(QStringLiteral("Borehole"));
        MacroAttribute(doc->GetRootNode(), "id", "$LOCID$");
        Macro(doc->GetRootNode(), "Name", "$LONGNAME$");
        return doc;
    }

    // A method on the node, with the template chosen, the export folder set,
    // a fixed clock and the loader of the tests.
    TYClass_PublicationMethodExportXML& MakeMethod(IQuarvoPublicationNode& ANode)
    {
        Method = TY_Quarvo::CreateRoot<TYClass_PublicationMethodExportXML>();
        if (!Method->GetTemplateColl()->GetXML_Documents()->Count())
            Template = AddTemplate(*Method->GetTemplateColl());
        Method->GetExportOptions()->SetTemplateName(QStringLiteral("Borehole XML"));
        Method->GetExportOptions()->SetExportFolder(ExportDir);
        Method->GetExportOptions()->Clock = [] { return QDateTime(QDate(2024, 5, 17), QTime(9, 5, 7)); };
        Method->Clock = [] { return QDateTime(QDate(2024, 5, 17), QTime(9, 5, 7)); };
        Method->YOMClass = &ANode;
        Method->InitMethod();
        Method->ObjectLoader = [this](TYClass_XML_Document& D, TYClass_Database*, const QString& Prj,
                                      qint32 Loc) {
            Loaded.append(Loc);
            if (FailingLocations.contains(Loc))
                throw EQuarvoError::CreateStr(QStringLiteral("Object %1 cannot be read").arg(Loc));
            D.LocObj()->RUNTIME_Initialisation(Prj, quint32(Loc), QStringLiteral("BOH"), *Defs);
            D.LocObj()->GENDATA_SetFieldContent(QStringLiteral("LOCID"), QString::number(Loc), false, true);
            D.LocObj()->GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), Names.value(Loc), false, true);
        };
        return *Method;
    }
    // An object of the query node; its LONGNAME is its name.
    void AddObject(const QString& AName, qint32 ALoc, const QString& ALongName = QString())
    {
        Query.AddObject(AName, ALoc);
        Names.insert(ALoc, ALongName.isEmpty() ? AName : ALongName);
    }
    QStringList ExportedFiles() const { return QDir(ExportDir).entryList(QDir::Files, QDir::Name); }
    QByteArray ReadExported(const QString& AName) const
    {
        QFile f(QDir(ExportDir).filePath(AName));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QString LogText() const
    {
        return QString::fromUtf8(ReadExported(QStringLiteral("Export_17.05.2024 (09.05.07).log")));
    }

    TestResourceTable Texts;
    QTemporaryDir FDataDir;
    QString ExportDir;
    TExportNode Query;
    QHash<qint32, QString> Names;
    QSet<qint32> FailingLocations;
    QList<qint32> Loaded;
    TYClass_XML_Document* Template = nullptr;
    QuarvoPtr<TYClass_PublicationMethodExportXML> Method;
};

}  // namespace XmlExportTest
