// The dictionary editor's test set-up: the graphic widgets' system library
// folder (a compiled "QUARDEF" and the sign registry on it), the demo's
// dictionaries registered and written there with their "DICREG.SYS", the
// registration installed as the program's, the system edit mode on, and the
// demo soil dictionary's node as the system tree makes it.
#pragma once

#include "app/Quarvo_DemoDatabase.h"
#include "core/testsupport/RecordingViewHandlers.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryCode.h"
#include "model/dictionaries/TYClass_DictionaryCodes.h"
#include "model/dictionaries/TYClass_DictionaryDescription.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "ui/graphics/basic/GraphicWidgetsTestFixture_test.h"
#include "ui/main/TYOMSY_System.h"
#include "ui/model/DictionaryEditModel.h"
#include "ui/model/Meth_EditDictionary.h"

#include <QFileInfo>
#include <QTableView>
#include <QTimeZone>

namespace DictionaryEditorTest {

class TDictionaryEditorFixture : public GraphicWidgetsFixture {
protected:
    TDictionaryEditorFixture()
    {
        AddQuarvoValueListClassRegistration();
        AddQuarvoTablesClassRegistration();
        AddQuarvoObjectTypesClassRegistration();
        AddQuarvoDictionariesClassRegistration();
        RegisterQuarvoCoreClasses();
        FConfigMade = !QuarvoConfig();
        if (FConfigMade) CreateQuarvoConfig(QString());
        FEdit = QuarvoConfig()->ConfigSystem()->SystemEdit();
        QuarvoConfig()->ConfigSystem()->SetSystemEdit(true);
        // A sign of the additional kind (drawn over the first), number 20.
        QStringList signs = SevenSigns();
        signs << QStringLiteral("[Dots#20][TYP5A][$FFFFFF]") << QStringLiteral("FullCircle=0,0,2");
        WriteSignLibrary(QStringLiteral("QUARDEF"), signs);
        QuarvoSgnReg()->UnLoadSignLib(QStringLiteral("QUARDEF"));
        QuarvoSgnReg()->LoadSignLib(QStringLiteral("QUARDEF"), false);
        Reg = TY_Quarvo::CreateRoot<TYClass_DictionaryRegistration>();
        Reg->SetSystemFolder(Syslib());
        AddQuarvoDemoDictionaries(*Reg, Syslib());
        Reg->SaveDictionaryRegistration(Syslib());
        FPrevious = QuarvoGlobalDictionaryRegistration();
        SetQuarvoGlobalDictionaryRegistration(Reg.get());
        Node = MakeNode(QuarvoDemoSoilDictionary);
    }
    ~TDictionaryEditorFixture() override
    {
        SetQuarvoGlobalDictionaryRegistration(FPrevious);
        QuarvoConfig()->ConfigSystem()->SetSystemEdit(FEdit);
        if (FConfigMade) FreeQuarvoConfig();
    }
    // The node of a registered dictionary with its own copy of the item.
    QuarvoPtr<TYOMSY_Dictionary> MakeNode(const QString& Descriptor)
    {
        auto node = TY_Quarvo::CreateRoot<TYOMSY_Dictionary>();
        node->RegistrationItem = TY_Quarvo::CreateRoot<TYClass_DictionaryRegistrationItem>();
        if (const TYClass_DictionaryRegistrationItem* item = Reg->GetRegistrationItemByDescriptor(Descriptor))
            node->RegistrationItem->AssignClass(item);
        return node;
    }
    std::unique_ptr<TMeth_EditDictionary> Open(TYOM_Elementar* OnNode = nullptr)
    {
        auto editor = std::make_unique<TMeth_EditDictionary>();
        editor->Initialize();
        editor->SetYOMClass(OnNode ? OnNode : Node.get());
        editor->resize(1100, 760);
        EXPECT_TRUE(editor->PrepareNode());
        return editor;
    }
    QString File(const QString& Name) const { return Syslib() + Name; }
    QString SoilFile() const { return File(QuarvoDemoSoilDictionary + QStringLiteral(".YSD")); }
    QString RegFile() const { return File(QStringLiteral("DICREG.SYS")); }
    // A file's bytes and time of last change.
    struct TFileState {
        QByteArray Bytes;
        QDateTime Modified;
        bool operator==(const TFileState& O) const { return Bytes == O.Bytes && Modified == O.Modified; }
    };
    static TFileState State(const QString& Path)
    {
        QFile f(Path);
        TFileState s;
        if (f.open(QIODevice::ReadOnly)) s.Bytes = f.readAll();
        s.Modified = QFileInfo(Path).lastModified();
        return s;
    }
    // Sets a file's time back, so that a rewrite shows in its time as well.
    static void Age(const QString& Path)
    {
        QFile f(Path);
        if (f.open(QIODevice::ReadWrite))
            f.setFileTime(QDateTime(QDate(2020, 1, 1), QTime(12, 0), Qt::UTC),
                          QFileDevice::FileModificationTime);
    }

    QuarvoPtr<TYClass_DictionaryRegistration> Reg;
    QuarvoPtr<TYOMSY_Dictionary> Node;
    RecordingDialogs Dialogs;

private:
    TYClass_DictionaryRegistration* FPrevious = nullptr;
    bool FEdit = false;
    bool FConfigMade = false;
};

}  // namespace DictionaryEditorTest
