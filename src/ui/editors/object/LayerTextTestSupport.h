// The small borehole of the layer text tests: a plain layer table "LAY"
// (depth, a coded petrography, a colour) and a layer table with components
// "S3SCHDAT" (range, petrography of a SEP3 dictionary, the layer kind, the
// interpretation group and a remark no line shows), with the two dictionaries
// found through the installed registration.
#pragma once

#include "model/objects/LayersTestSupport.h"
#include "ui/editors/object/LayerTextModel.h"

namespace LayerTextTest {

// The fixture's registration with "S3PETRO" registered as a SEP dictionary.
class TSEPFlagRegistration : public IQuarvoDictionaryRegistration {
public:
    const IQuarvoDictionaryRegistration* Inner = nullptr;
    IQuarvoDictionary* GetDictionaryByDescriptor(const QString& D) const override
    {
        return Inner->GetDictionaryByDescriptor(D);
    }
    bool CanUseDictionary(const QString& D) const override { return Inner->CanUseDictionary(D); }
    bool ValidateDictionary(int CheckType, const QString& Content, TTY_ValidInfo& ValidInfo) const override
    {
        return Inner->ValidateDictionary(CheckType, Content, ValidInfo);
    }
    bool RegistrationItemIsSEP(const QString& D) const override { return D == QLatin1String("S3PETRO"); }
};

class LayerTextFixture : public LayersTest::LayersFixture {
protected:
    void SetUp() override
    {
        LayersFixture::SetUp();
        SEPFlags.Inner = QuarvoDictionaryRegistration();
        SetQuarvoDictionaryRegistration(&SEPFlags);
        Core("LOC", 1, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}}, "BOH", true);
        TYClass_TableStructure* plain = LayerStructure(
            "LAY", 2, false,
            {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"DEPTH", "N", 10}, {"PETRO"}, {"FARBE"}});
        SetDictionary(*plain, "PETRO", "PETRO", 0);
        TYClass_TableStructure* s3 = LayerStructure("S3SCHDAT", 2, true,
                                                    {{"PRJ_ID", "C", 6},
                                                     {"LOCID", "N", 10},
                                                     {"LAYERID", "N", 10},
                                                     {"LAYERCNTR", "N", 10},
                                                     {"DEPTHFROM", "N", 10},
                                                     {"DEPTHTO", "N", 10},
                                                     {"PETRO"},
                                                     {"SART"},
                                                     {"INTGRUPPE"},
                                                     {"BEMERK"}});
        SetDictionary(*s3, "PETRO", "S3PETRO", 0);
        Type("BOR", {"LOC", "LAY", "S3SCHDAT"});
        Object = NewObject("BOR");
        AddDictionary("PETRO", {{"mS"}, {"fS"}, {"G"}});
        TYClass_Dictionary& sep3 = AddDictionary("S3PETRO", {{"mS"}, {"fS"}});
        sep3.Description()->SetOption(dico_IsSEP3, true);
        auto* type = sep3.TypeParams()->AddClassToCollection<TYClass_DictionaryTypeParam>();
        type->SetTypeID(1);
        type->SetTypeOption(2);
        for (const char* c : {"mS", "fS"})
            Code(sep3, c)->CodeTypes()->Types()->AddID(1);
        for (auto [id, text] : {std::pair{1843, "Depth information missing!"},
                                std::pair{1844, "Syntax error in the depth information!"},
                                std::pair{1845, "Depth must be greater than in the previous layer!"},
                                std::pair{1858, "More layers follow - spaces are not allowed here."},
                                std::pair{1861, "The dictionary could not be found!"},
                                std::pair{1864, "The layer information contains too many data fields!"},
                                std::pair{1865, "Depth cannot be negative."},
                                std::pair{1876, "The depth is not within the defined layer."},
                                std::pair{1637, "An entry is required here."},
                                std::pair{4132, "The layer description should start with a main layer."}})
            Texts.Set(quint16(id), QString::fromUtf8(text));
    }
    void TearDown() override
    {
        SetQuarvoDictionaryRegistration(SEPFlags.Inner);
        LayersFixture::TearDown();
    }
    TYClass_TableStructure* Structure(const char* Table) const
    {
        return Object->TABLES_FindDataStructure(QString::fromLatin1(Table));
    }
    TYClass_Table* Table(const char* Name) { return Object->TABLES_TableNeeded(QString::fromLatin1(Name)); }

    // The syntax check of the lines on the table's line layouts.
    LayerText::TCheckResult Check(const char* Table, const QStringList& Lines, TTY_ValidInfo& Info,
                                  QChar DecimalSeparator = QLatin1Char('.'))
    {
        QuarvoPtr<TYClass_TableStructure> main = TY_Quarvo::CreateRoot<TYClass_TableStructure>();
        QuarvoPtr<TYClass_TableStructure> sub = TY_Quarvo::CreateRoot<TYClass_TableStructure>();
        QStringList text;
        QList<TYClass_Record*> records;
        bool components = false;
        Object->LAYERS_CreateFullTextEditor(QString::fromLatin1(Table), text, records, DecimalSeparator,
                                            components, main.get(), sub.get());
        LayerText::TCheckContext context;
        context.MainTabDef = main.get();
        context.SubTabDef = sub.get();
        context.TableStructure = Structure(Table);
        context.HasComponents = components;
        context.DecimalSeparator = DecimalSeparator;
        context.Registration = QuarvoDictionaryRegistration();
        return LayerText::CheckSyntax(Lines, context, Info);
    }

    TSEPFlagRegistration SEPFlags;
    QuarvoPtr<TYClass_QuarvoObject> Object;
};

}  // namespace LayerTextTest
