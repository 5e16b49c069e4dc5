// One SQL command of the database layer with its parameter rows: the command
// text with named parameters, the physical columns and the rows whose
// columns bind ":P1", ":P2" ... column by column, plus parameters whose one
// value holds for every row. The database layer runs it; the code that builds
// it runs nothing.
#pragma once

#include "data/tables/TYDO_DF_TabDef.h"
#include "foundation/users/TYDO_DF_DataRecord.h"

#include <QList>
#include <QString>

// A named parameter (":Name" in the command text) with one value for every row.
struct TYDO_DF_CommandParam {
    QString Name;
    QString Value;
};

class TYDO_DF_ExecuteCommand : public TObject {
public:
    // An empty command: no text, no columns, no rows.
    static QuarvoPtr<TYDO_DF_ExecuteCommand> Create()
    {
        return QuarvoPtr<TYDO_DF_ExecuteCommand>(new TYDO_DF_ExecuteCommand);
    }
    // A command of that text whose columns are a copy of the table
    // definition; the rows are taken over (DataRecords is left empty).
    static QuarvoPtr<TYDO_DF_ExecuteCommand> Create(const QString& SQL, const TYDO_DF_TabDef& TableDef,
                                                    TYDO_DF_DataRecords& Records)
    {
        QuarvoPtr<TYDO_DF_ExecuteCommand> cmd = Create();
        cmd->SQLCmd = SQL;
        for (const TYDO_DF_FldEntry* e : TableDef)
            cmd->TabDef.Insert(TYDO_DF_FldEntry::Create(e->FldName, e->FldType, e->FldLen, e->FldOpt,
                                                        e->FldBDETyp, e->PhysIndex));
        // Moved one by one from the back, so that a long list moves in linear
        // time; the order is restored afterwards.
        for (int i = Records.Count() - 1; i >= 0; --i)
            cmd->DataRecords.Insert(Records.Extract(i));
        for (int i = 0, j = cmd->DataRecords.Count() - 1; i < j; ++i, --j)
            cmd->DataRecords.Exchange(i, j);
        return cmd;
    }

    QString SQLCmd;
    TYDO_DF_TabDef TabDef;
    TYDO_DF_DataRecords DataRecords;
    QList<TYDO_DF_CommandParam> ConstParams;
    // Rows given whole, after the rows of DataRecords: TabDef.Count() texts a
    // row in column order, an empty text standing for a missing entry. A
    // writer that knows every column of its rows appends them here and spares
    // each row a record and a map of its own.
    QList<QString> TextRows;

    // A new row of empty texts appended to TextRows; its first text, valid
    // until the next row is appended.
    QString* AppendTextRow()
    {
        const qsizetype width = TabDef.Count();
        TextRows.resize(TextRows.size() + width);
        return TextRows.data() + TextRows.size() - width;
    }
    int TextRowCount() const { return TabDef.Count() > 0 ? int(TextRows.size() / TabDef.Count()) : 0; }
    // The rows of both forms.
    int RowCount() const { return DataRecords.Count() + TextRowCount(); }
    // The text of the column in that row (DataRecords' rows first); empty
    // when the row has no entry for the column.
    QString RowText(int Row, int Column) const
    {
        if (Row < DataRecords.Count()) return DataRecords.At(Row)->GetStringValue(Column);
        return TextRows.at(qsizetype(Row - DataRecords.Count()) * TabDef.Count() + Column);
    }

    // A new row with that RecID and no values, appended to DataRecords.
    TYDO_DF_DataRecord* AppendRecord(qint32 RecID = 0)
    {
        return DataRecords.Insert(TYDO_DF_DataRecord::Create(RecID));
    }

    // The value of the named parameter; empty when there is none.
    QString ConstParamValue(const QString& Name) const
    {
        for (const TYDO_DF_CommandParam& p : ConstParams)
            if (p.Name == Name) return p.Value;
        return QString();
    }

protected:
    TYDO_DF_ExecuteCommand() = default;
    ~TYDO_DF_ExecuteCommand() override = default;
};

// The commands run together by the database layer, in order; frees them.
class TYDO_DF_ExecuteCommandSet : public TQuarvoObjectCollectionBase<TYDO_DF_ExecuteCommand> {
public:
    TYDO_DF_ExecuteCommandSet() : TQuarvoObjectCollectionBase<TYDO_DF_ExecuteCommand>(true) {}
    // A new command of that text, appended.
    TYDO_DF_ExecuteCommand* AddCommand(const QString& SQL)
    {
        TYDO_DF_ExecuteCommand* cmd = Insert(TYDO_DF_ExecuteCommand::Create());
        cmd->SQLCmd = SQL;
        return cmd;
    }
};
