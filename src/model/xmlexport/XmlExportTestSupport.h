// Test helpers of the XML templates: a borehole type, a template whose
// object is loaded with rows of the tests' own, node builders and the
// output of a run without its declaration line.
#pragma once

#include "model/objects/ObjectsTestSupport.h"
#include "model/xmlexport/Quarvo_XmlExportClasses.h"
#include "model/xmlexport/TYClass_XML_Template.h"

#include <QDateTime>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace XmlExportTest {

class XmlFixture : public ObjectsTest::ObjectsFixture {
protected:
    void SetUp() override
    {
        ObjectsFixture::SetUp();
        RegisterQuarvoXmlExportClasses();
        BuildBorehole(TypeDescriptor());
        ExtraStructures();
        Doc = TY_Quarvo::CreateRoot<TYClass_XML_Document>();
        Doc->LocObj()->RUNTIME_Initialisation(QStringLiteral("ABC123"), 42,
                                              QString::fromLatin1(TypeDescriptor()), *Defs);
        Doc->LocObj()->GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), QStringLiteral("Well 7"), false,
                                               true);
        Doc->Clock = [] { return QDateTime(QDate(2024, 5, 17), QTime(12, 0)); };
        Root()->SetTagName(QStringLiteral("Borehole"));
    }
    virtual const char* TypeDescriptor() const { return "BOH"; }
    // Structures a test adds to the type before the object is made.
    virtual void ExtraStructures() {}
    TYClass_XML_Node* Root() const { return Doc->GetRootNode(); }
    // Rows of a table of the object: (INVID, INVNAME, ...) from field 2 on,
    // the keys in front.
    TYClass_Table* Rows(const char* Table, std::initializer_list<std::initializer_list<const char*>> Values)
    {
        TYClass_Table* t = Doc->LocObj()->TABLES_TableNeeded(QString::fromLatin1(Table));
        for (auto row : Values) {
            TYClass_Record* r = t->AppendObjectRecord(false);
            r->SetValue(0, QStringLiteral("ABC123"));
            r->SetValue(1, QStringLiteral("42"));
            int i = 2;
            for (const char* v : row)
                r->SetValue(i++, QString::fromUtf8(v));
        }
        return t;
    }
    static TYClass_XML_Node* Node(TYClass_XML_Node* Parent, const char* Tag, const char* Text = "")
    {
        TYClass_XML_Node* n = Parent->AddSubNode(QString::fromUtf8(Tag));
        n->SetNodeText(QString::fromUtf8(Text));
        return n;
    }
    static TYClass_XML_Node* Macro(TYClass_XML_Node* Parent, const char* Tag, const char* MacroText,
                                   const char* Text = "")
    {
        TYClass_XML_Node* n = Node(Parent, Tag, Text);
        n->XML_TransformItem()->SetTransformType(Transform_Macro);
        n->XML_TransformItem()->XML_TransformItem_Macro()->SetMacroText(QString::fromUtf8(MacroText));
        return n;
    }
    static TYClass_XML_Node* Table(TYClass_XML_Node* Parent, const char* Tag, const char* Source,
                                   TGeneratorType Generator)
    {
        TYClass_XML_Node* n = Node(Parent, Tag);
        n->XML_TransformItem()->SetTransformType(Transform_Table);
        n->XML_TransformItem()->XML_TransformItem_Table()->SetSourceTable(QString::fromLatin1(Source));
        n->XML_TransformItem()->XML_TransformItem_Table()->SetGeneratorType(Generator);
        return n;
    }
    static TYClass_XML_Attribute* MacroAttribute(TYClass_XML_Node* N, const char* Name, const char* MacroText,
                                                 const char* Content = "")
    {
        TYClass_XML_Attribute* a = N->AddAttribute(QString::fromUtf8(Name), QString::fromUtf8(Content));
        a->TransformItem()->SetTransformType(Transform_Macro);
        a->TransformItem()->XML_TransformItem_Macro()->SetMacroText(QString::fromUtf8(MacroText));
        return a;
    }
    // The run's output without the declaration line.
    QString Run()
    {
        Doc->RunTransformation();
        Output = Doc->SaveOutputBytes();
        QString text = QString::fromUtf8(Output);
        const qsizetype end = text.indexOf(QLatin1Char('\n'));
        return text.mid(end + 1).trimmed();
    }
    QStringList ErrorTexts() const
    {
        QStringList list;
        for (int i = 0; i < Doc->ExportErrors()->Count(); ++i)
            list << Doc->ExportErrors()->Error(i)->Description();
        return list;
    }
    // xmllint on the last output (with the schema when one is named): empty
    // when it accepts it, else its messages; "skip" without xmllint.
    QString Lint(const QString& Schema = QString()) const
    {
        const QString tool = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
        if (tool.isEmpty()) return QStringLiteral("skip");
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("out.xml"));
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly)) return QStringLiteral("cannot write");
        f.write(Output);
        f.close();
        QStringList args{QStringLiteral("--noout")};
        if (!Schema.isEmpty()) args << QStringLiteral("--schema") << Schema;
        args << file;
        QProcess p;
        p.start(tool, args);
        p.waitForFinished(10000);
        return p.exitCode() == 0 ? QString() : QString::fromUtf8(p.readAllStandardError());
    }

    // The last output is well-formed for xmllint (when it is installed).
    void ExpectWellFormed() const
    {
        const QString lint = Lint();
        if (lint != QLatin1String("skip")) EXPECT_EQ(lint, QString());
    }

    QuarvoPtr<TYClass_XML_Document> Doc;
    QByteArray Output;
};

}  // namespace XmlExportTest
