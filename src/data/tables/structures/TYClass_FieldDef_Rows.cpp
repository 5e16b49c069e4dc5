// The rows in which the database keeps field definitions ("SYS_MESSTRS" for
// measurement parameters, "SYS_LOCSTRS" for the tables of object types), and
// the comparison of a field with its system definition.
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/records/TY_Record.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "foundation/users/TYDO_DF_DataRecord.h"

namespace {

// Columns 1 to 12, shared by both rows; Counter is what column 5 holds.
void FillCommonColumns(const TYClass_FieldDef& F, qint64 Counter, TYDO_DF_DataRecord& Record)
{
    Record.SetStringValue(1, F.Field_Name());
    Record.SetStringValue(2, F.Field_Type());
    Record.SetStringValue(3, QString::number(F.Field_Len()));
    Record.SetStringValue(4, QString::number(F.Field_Dec()));
    Record.SetStringValue(5, QString::number(Counter));
    Record.SetStringValue(6, QString::number(F.Field_Opt()));
    Record.SetStringValue(7, F.Field_Long());
    Record.SetStringValue(8, F.Field_Dic());
    Record.SetStringValue(9, F.Field_Grp());
    Record.SetStringValue(10, F.Field_Unit());
    Record.SetStringValue(11, F.Field_Fmt());
    Record.SetStringValue(12, F.Field_Def());
}

// A column read as an integer; 0 when it is empty or no integer. The option
// word is written unsigned, so the whole 32-bit range is read back.
qint64 ColumnInt(const QString& Text)
{
    // The stored form read directly; any other text (blanks, a plus, more
    // digits than certainly fit) goes through Qt's reading, which gives the
    // same value for the stored form.
    if (const std::optional<qint64> plain = PlainIntegerText(Text)) return *plain;
    bool ok = false;
    const qint64 v = Text.trimmed().toLongLong(&ok);
    return ok ? v : 0;
}

}  // namespace

void TYClass_FieldDef::GetDFRecord(const QString& DataTypeDesc, TYDO_DF_DataRecord& Record) const
{
    Record.ColEntries.clear();
    Record.SetStringValue(0, GetParamDesc(DataTypeDesc));
    FillCommonColumns(*this, Field_Cnt(), Record);
    Record.SetStringValue(13, Field_Dtl());
    Record.SetStringValue(14, Field_Met());
    Record.SetStringValue(15, Field_Lab());
    Record.SetStringValue(16, Field_Com());
    Record.SetStringValue(17, Field_Prp());
}

void TYClass_FieldDef::GetDFRecordLocStrs(const QString& TableDesc, TYDO_DF_DataRecord& Record) const
{
    Record.ColEntries.clear();
    Record.SetStringValue(0, TableDesc);
    FillCommonColumns(*this, qint64(Field_Cnt()) + 1, Record);
}

void TYClass_FieldDef::SetFromDFRecord(const TYDO_DF_DataRecord& Record)
{
    SetFromRowColumns([&Record](int Column) { return Record.GetStringValue(Column); }, false);
}

void TYClass_FieldDef::SetFromDFRecordLocStrs(const TYDO_DF_DataRecord& Record)
{
    SetFromRowColumns([&Record](int Column) { return Record.GetStringValue(Column); }, true);
}

void TYClass_FieldDef::SetFromRecord(const IQuarvoRecord& Record)
{
    SetFromRowColumns([&Record](int Column) { return Record.GetValue(Column); }, false);
}

// The collection exchange lists the stored properties as columns; ident 7 is
// the long name of older definitions, so the long name shown and edited in
// column 7 is the one of the user-interface language.
void TYClass_FieldDef::CollectionItemToRecord(TYClass_Record* ARecord)
{
    IQuarvoRecord* record = ARecord;
    if (record) record->SetValue(7, Field_Long());
}

void TYClass_FieldDef::CollectionItemFromRecord(const TYClass_Record* ARecord)
{
    const IQuarvoRecord* record = ARecord;
    if (!record) return;
    const QString text = record->GetValue(7);
    // A row made from a field shows that field's long name; left as it was,
    // it must not copy a fallback text into the user-interface language.
    const auto* shown = dynamic_cast<const TYClass_FieldDef*>(ARecord->QuarvoTag);
    if (shown && text == shown->Field_Long()) return;
    if (TYClass_LocalizeStrings* names = Field_LongLocalizeStrings()) names->SetUIString(text);
}

void TYClass_FieldDef::SetFromRowColumns(const TFieldDefRowColumn& Column, bool LocStrsRow)
{
    SetField_Name(Column(1).left(10));
    SetField_Type(Column(2).left(1));
    SetField_Len(quint8(ColumnInt(Column(3))));
    SetField_Dec(quint8(ColumnInt(Column(4))));
    qint64 counter = ColumnInt(Column(5));
    // Mended: the row form stores the counter one higher; read as it stands,
    // every save and load of an object type raised each field's counter by one.
    if (LocStrsRow && counter > 0) --counter;
    SetField_Cnt(quint16(counter));
    SetField_Opt(quint32(ColumnInt(Column(6))));
    SetField_Long(Column(7));
    SetField_Dic(Column(8).left(8).trimmed());
    SetField_Grp(Column(9).left(3).trimmed());
    SetField_Unit(Column(10).trimmed());
    SetField_Fmt(Column(11).trimmed());
    SetField_Def(Column(12).trimmed());
    SetField_Dtl(Column(13).trimmed());
    SetField_Met(Column(14).trimmed());
    SetField_Lab(Column(15).trimmed());
    SetField_Com(Column(16).trimmed());
    SetField_Prp(Column(17).trimmed());
    CheckBasicProperties();
    SetField_Fmt();
}

// ---- Comparison with the system definition -------------------------------------------------------

bool TYClass_FieldDef::MES_DiffSysConfig(const TYClass_FieldDef* SystemField) const
{
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    const TYClass_QuarvoConfigSpecialFunctions* special = config ? config->ConfigSpecialFunctions() : nullptr;
    return MES_DiffSysConfig(SystemField, special && special->LaborSolution());
}

bool TYClass_FieldDef::MES_DiffSysConfig(const TYClass_FieldDef* SystemField, bool LaborSolution) const
{
    if (!SystemField) return false;
    const TYClass_FieldDef& s = *SystemField;
    const TQuarvoFieldType type = FieldTypeType();
    const QChar letter = Field_TypeC();
    const bool text = type == quarft_Text;
    const bool real = type == quarft_Double;
    if (Field_Type() != s.Field_Type()) return true;
    if (text && Field_Len() != s.Field_Len()) return true;
    if (type != s.FieldTypeType()) return true;
    if (real && MesParamNegativeAllowed() != s.MesParamNegativeAllowed()) return true;
    if ((letter == QLatin1Char('C') || letter == QLatin1Char('N')) && Field_Unit() != s.Field_Unit())
        return true;
    if (Field_Long() != s.Field_Long()) return true;
    if ((letter == QLatin1Char('N') || letter == QLatin1Char('C') || letter == QLatin1Char('M')) &&
        Field_Fmt() != s.Field_Fmt())
        return true;
    if (Field_Def() != s.Field_Def()) return true;
    if (IsRequired() != s.IsRequired() || IsReadOnly() != s.IsReadOnly()) return true;
    if (real && EditExponent() != s.EditExponent()) return true;
    if (text && EditOnceSetting() != s.EditOnceSetting()) return true;
    if (MesParamLastValueDefault() != s.MesParamLastValueDefault() || IsLastFixedCol() != s.IsLastFixedCol())
        return true;
    if (letter == QLatin1Char('C') &&
        (Field_Dic() != s.Field_Dic() || DictionaryInputType() != s.DictionaryInputType()))
        return true;
    if (real && (IsMesParamOffset() != s.IsMesParamOffset() || MesParamInorganic() != s.MesParamInorganic()))
        return true;
    if ((text || type == quarft_Memo) && (IsEventField_DatTypDesc() != s.IsEventField_DatTypDesc() ||
                                          IsEventField_Param() != s.IsEventField_Param()))
        return true;
    if (type == quarft_Int && IsEventField_RecordID() != s.IsEventField_RecordID()) return true;
    if (WithoutChangeProtocol() != s.WithoutChangeProtocol()) return true;
    if (LaborSolution &&
        (Field_Lab() != s.Field_Lab() || Field_Met() != s.Field_Met() || Field_Dtl() != s.Field_Dtl() ||
         Field_Prp() != s.Field_Prp() || Field_Com() != s.Field_Com()))
        return true;
    return false;
}

bool TYClass_FieldDef::DB_FieldNeedsUpdate(const TYClass_FieldDef* SystemField) const
{
    if (!SystemField) return false;
    const TQuarvoFieldType type = FieldTypeType();
    if (type != SystemField->FieldTypeType()) return true;
    return type == quarft_Text && Field_Len() != SystemField->Field_Len();
}

bool TYClass_FieldDef::DB_FieldNeedsStructureUpdate(const TYClass_FieldDef* SystemField) const
{
    if (!SystemField) return false;
    const TYClass_FieldDef& s = *SystemField;
    return Field_Type() != s.Field_Type() || Field_Len() != s.Field_Len() || Field_Dec() != s.Field_Dec() ||
           Field_Opt() != s.Field_Opt() || Field_Long() != s.Field_Long() || Field_Dic() != s.Field_Dic() ||
           Field_Grp() != s.Field_Grp() || Field_Unit() != s.Field_Unit() || Field_Fmt() != s.Field_Fmt() ||
           Field_Def() != s.Field_Def();
}

bool TYClass_FieldDef::DB_CanUpdateField(const TYClass_FieldDef* SystemField) const
{
    if (!SystemField) return false;
    const TQuarvoFieldType mine = FieldTypeType();
    const TQuarvoFieldType sys = SystemField->FieldTypeType();
    if (mine == quarft_Text && sys == quarft_Text) return SystemField->Field_Len() >= Field_Len();
    if (mine == quarft_Int && sys == quarft_Double) return true;
    if (mine == quarft_Int && sys == quarft_Int) return SystemField->Field_Len() >= Field_Len();
    if (mine == quarft_Double && sys == quarft_Double)
        return SystemField->Field_Len() >= Field_Len() && SystemField->Field_Dec() >= Field_Dec();
    if (mine == quarft_Date && sys == quarft_TimeStamp) return true;
    if (sys == quarft_Text && IsNumeric()) return true;
    return sys == quarft_Memo && mine == quarft_Text;
}
