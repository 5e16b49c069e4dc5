// The warnings of a regression calculation and its protocol files. The log
// options (child 8 of a regression) say which files a detailed protocol
// writes and where; the warning list holds the warnings of the last
// calculation and the names of the files it writes.
//
// The protocol folder is stored as the user typed it, with "$%QUARVOROOT$"
// for the program data folder, and is written into only when the user has
// confirmed that folder in this program (a list kept in the user settings):
// a document from elsewhere cannot make a calculation write files into any
// folder. A missing folder is a warning of the calculation, never an error
// that stops it. The files' base name carries the date and time to the
// millisecond and, when files of that name exist already, a counter, so a
// calculation never truncates the files of another.
#pragma once

#include "core/TY_Quarvo.h"
#include "core/TY_QuarvoItems.h"

#include <QDateTime>

class TYClass_Table;

enum TRegressionWarningType : quint8 {
    ret_unknown = 0,
    ret_SourceSerie = 1,
    ret_SourceData = 2,
    ret_NoResidualStatAvail = 3
};

// What the options ask of the regression that holds them.
class IQuarvoRegressionProtocolOwner {
public:
    static constexpr const char* IID = "5D0C9B47-2E61-4F3A-9C8E-71B4A6D2F930";
    virtual ~IQuarvoRegressionProtocolOwner() = default;
    virtual bool UseDetailProtocol() const = 0;
};

#define TYClass_RegressionWarning_ITEMS(X)                                                                   \
    X(ENUM, 1, TY_PropertyByte, TRegressionWarningType, ErrorType, SetErrorType, "ErrorType")                \
    X(VALUE, 2, TY_PropertyString, String, Description, SetDescription, "Description")

class TYClass_RegressionWarning : public TY_Quarvo {
    QUARVO_CLASS(TYClass_RegressionWarning, TY_Quarvo)
    QUARVO_ITEMS(TYClass_RegressionWarning)
public:
    void InitProperties() override;
    // The caption of the type with a colon ("Error in diagram series:" ...),
    // empty for ret_unknown.
    static QString TypeCaption(TRegressionWarningType AType);
};

#define TYClass_RegressionLogOptions_ITEMS(X)                                                                \
    X(VALUE, 1, TY_PropertyString, String, LogFolder, SetLogFolder, "LogFolder")                             \
    X(VALUE, 2, TY_PropertyByte, Boolean, LogMissingInfluencingParam, SetLogMissingInfluencingParam,         \
      "LogMissingInfluencingParam")                                                                          \
    X(VALUE, 3, TY_PropertyByte, Boolean, LogMergedInfluencingParams, SetLogMergedInfluencingParams,         \
      "LogMergedInfluencingParams")                                                                          \
    X(VALUE, 4, TY_PropertyByte, Boolean, LogUsedInputValues, SetLogUsedInputValues, "LogUsedInputValues")   \
    X(VALUE, 5, TY_PropertyByte, Boolean, LogWarnings, SetLogWarnings, "LogWarnings")

class TYClass_RegressionLogOptions : public TY_Quarvo {
    QUARVO_CLASS(TYClass_RegressionLogOptions, TY_Quarvo)
    QUARVO_ITEMS(TYClass_RegressionLogOptions)
public:
    void InitProperties() override;
    // "Protocol" (6634).
    QString GetUserClassName() const override;

    // LogFolder with "$%QUARVOROOT$" replaced by the program data folder.
    QString ResolvedLogFolder() const;
    // Whether the resolved folder exists and is one the user confirmed.
    bool LogFolderUsable() const;
    // The user's list of confirmed protocol folders (resolved paths).
    static bool IsConfirmedLogFolder(const QString& AResolvedFolder);
    static void ConfirmLogFolder(const QString& AResolvedFolder);

    // Inside a regression with the detailed protocol, a usable folder and
    // at least one of the four options set.
    bool CanLog() const;
    bool CanLogWarnigns() const { return CanLog() && LogWarnings(); }
    bool CanLogParamEvents() const
    {
        return CanLog() && (LogMissingInfluencingParam() || LogMergedInfluencingParams());
    }
    bool CanLogInputValues() const { return CanLog() && LogUsedInputValues(); }
    // With ACheckNeeded and a folder that does not exist: EQuarvoError 8212
    // with the folder. Otherwise, when CanLog, the base name of this
    // calculation's files from the program clock; else it is emptied.
    void CheckGenerateLogFileName(bool ACheckNeeded);
    QString LogFileName() const { return FLogFileName; }
    void SetLogFileName(const QString& AName) { FLogFileName = AName; }

private:
    QString FLogFileName;
};

#define TYClass_RegressionWarningList_ITEMS(X) X(COLLECTION, TYClass_RegressionWarning, "Warnings")

class TYClass_RegressionWarningList : public TY_Quarvo {
    QUARVO_CLASS(TYClass_RegressionWarningList, TY_Quarvo)
    QUARVO_ITEMS(TYClass_RegressionWarningList)
public:
    void InitProperties() override;
    TYClass_RegressionWarning* WarningAt(int Index) const
    {
        return CollectionItemClass<TYClass_RegressionWarning>(Index);
    }

    // A new calculation: the warnings removed, the protocol's base name
    // prepared (a missing folder under the detailed protocol becomes a
    // ret_unknown warning, and no file is written), each file name set when
    // its option holds, and the warnings and merge-results files created
    // empty. ALogOptions may be null: no protocol.
    void InitNewCalulation(TYClass_RegressionLogOptions* ALogOptions);
    // Appends a warning; its description also goes into the warnings file.
    void AddError(TRegressionWarningType AErrorType, const QString& ADescription);
    // A pairing message into the merge-results file.
    void AddPreProcessMessage(const QString& AMessage);
    // The table as CSV with its short field names (the list separator of the
    // format settings).
    void LogInputValues(const TYClass_Table& ATable);
    // A copy of the table with its first column (times in days) written as
    // "dd.mm.yyyy hh:mm" (empty for 0 and for no number).
    void LogInvolvedMeasures(const TYClass_Table& ATable);
    // Each description followed by CR LF.
    QString ErrorText() const;

    QString WarningsLogName() const { return FWarningsLogName; }
    QString MatchLogName() const { return FMatchLogName; }
    QString InputLogName() const { return FInputLogName; }
    QString InvolveLogName() const { return FInvolveLogName; }

private:
    QString FWarningsLogName;
    QString FMatchLogName;
    QString FInputLogName;
    QString FInvolveLogName;
};
