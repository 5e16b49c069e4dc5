// The import rules of the bulk document import: a rule is a regular
// expression with named groups that picks the object name and either a
// depth range (core photographs, log sheets) or a suffix out of a file name.
// The rules live in "CoreRegEx.cfg" in the configuration folder (stream
// "Quarvo-DocumentImportRegExStandards" 1.0, also read without header); a
// list of files matched against a rule gives one result per matching file.
//
// A pattern is compiled as written and case-insensitively; the groups are
// looked up by name without regard to case, so an upper-case escape such as
// \D keeps its meaning. A match that PCRE2 gives up on (its match limit,
// catastrophic backtracking) is kept as a rule error, not taken for "no
// match".
#pragma once

#include "core/TY_ObjectStream.h"
#include "core/TY_Quarvo.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

enum TDIRSType : quint8 { dirs_Depth, dirs_standard };
// A set of TDIRSType (bit i for ordinal i); empty stands for every rule.
using TDIRSTypes = quint8;
constexpr TDIRSTypes DIRSTypeSet(TDIRSType Type)
{
    return TDIRSTypes(1u << quint8(Type));
}

// The rule file's name in the configuration folder and its path on the
// update server.
inline constexpr const char* DocumentImportRuleFileName = "CoreRegEx.cfg";
inline constexpr const char* DocumentImportRuleServerPath = "/quarvo/CoreRegEx.cfg";

#define TYClass_DocumentImportRegExStandard_ITEMS(X)                                                         \
    X(VALUE, 1, TY_PropertyString, String, Name, SetName, "Name")                                            \
    X(VALUE, 2, TY_PropertyString, String, RegEx, SetRegEx, "RegEx")                                         \
    X(VALUE, 3, TY_PropertyString, String, Example, SetExample, "Example")                                   \
    X(VALUE, 4, TY_PropertyByte, Boolean, IsDefault, SetIsDefault, "IsDefault")                              \
    X(ENUM, 5, TY_PropertyByte, TDIRSType, DIRSType, SetDIRSType, "DIRSType")

class TYClass_DocumentImportRegExStandards;

class TYClass_DocumentImportRegExStandard : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DocumentImportRegExStandard, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DocumentImportRegExStandard)
    void InitProperties() override;
    void AssignRuntime(const TY_Quarvo* Source) override;
    // The name, or "Import format" without one.
    QString GetUserClassName() const override;
    TY_Variant GetSortValue() const override;
    qint32 GetImageIndex() const override { return 50; }
    // The group words of the rule's type must appear in the text (5567 for a
    // depth rule, 8733 for a general one); the pattern is not compiled here.
    bool ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo) override;

    // The list the rule belongs to, or null.
    TYClass_DocumentImportRegExStandards* RuleList() const;
    // The compiler's complaint about the pattern; empty when it compiles.
    QString PatternError() const;
    // The parameter keys of the rule's type, in order.
    QStringList ParameterKeys() const;

    bool FWithOutStreamVersion = false;
};

// The standard example rule (depth-oriented documents).
void SetStandardExampleRule(TYClass_DocumentImportRegExStandard& Rule);

#define TYClass_DocumentImportRegExStandards_ITEMS(X) X(COLLECTION, TYClass_DocumentImportRegExStandard, "")

class TYClass_DocumentImportRegExStandards : public TY_Quarvo, public IQuarvoStream {
    QUARVO_CLASS(TYClass_DocumentImportRegExStandards, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DocumentImportRegExStandards)
    void InitProperties() override;
    void AssignRuntime(const TY_Quarvo* Source) override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 45; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    // Sorts the rules by name; always valid.
    bool ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo) override;
    // The header, or none after a header-less stream was read (asking clears
    // that, so only the next write goes without).
    void GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const override;
    // With a header: checked first (1633 another identifier, 1627 newer),
    // nothing changed on failure. Without one: read as a current object
    // stream and remembered. A stream that is neither raises 1631 with the
    // rules unchanged.
    void LoadQuarvoClassFromStream(TQuarvoStream& S) override;

    TYClass_DocumentImportRegExStandard* Rule(int Index) const;
    // The first rule of that name, case ignored, or null.
    TYClass_DocumentImportRegExStandard* FindRule(const QString& Name) const;
    // The first rule flagged default, or null.
    TYClass_DocumentImportRegExStandard* DefaultRule() const;
    // The first default rule loses the flag.
    void RemoveDefault();
    // Loads the rules from a file unless they came from one already and the
    // load is not forced, or the file is missing; keeps only the rules of
    // Types (all when empty). A file that cannot be read raises with the
    // rules as they were.
    void LoadConfigFile(const QString& FileName, TDIRSTypes Types, bool ForceLoad);
    // Writes the rules to the file (without header when they were read so).
    void SaveConfigFile(const QString& FileName);

    mutable bool FWithOutStreamVersion = false;
    bool FLoadedFromFile = false;
};

#define TYClass_DocImportDepth_ITEMS(X)                                                                      \
    X(VALUE, 1, TY_PropertyString, String, FileName, SetFileName, "FileName")                                \
    X(VALUE, 2, TY_PropertyString, String, ObjectName, SetObjectName, "ObjectName")

class TYClass_DocImportDepth : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DocImportDepth, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DocImportDepth)
    void InitProperties() override;
    void AssignRuntime(const TY_Quarvo* Source) override;
    QString GetUserClassName() const override { return ObjectName(); }
    TY_Variant GetSortValue() const override;
    qint32 GetImageIndex() const override { return 48; }

    // The keys of the rule's type with empty values.
    void PrepareStructure(const TYClass_DocumentImportRegExStandard& Rule);
    // DocumentName + "_" + value for each parameter in key order.
    QString GetDocumentName(const QString& DocumentName) const;
    // The keys in order ("DEPTHFROM", "DEPTHTO" or "SUFFIX").
    QStringList ParameterKeys() const { return FParamKeys; }
    QString Param(const QString& Key) const;
    void SetParam(const QString& Key, const QString& Value);
    // A depth parameter as a number ("," or "." as separator); false when it
    // is missing or no number.
    bool DepthValue(const QString& Key, double& Value) const;

private:
    // The values in key order: two keys at most, no dictionary needed.
    QStringList FParamKeys;
    QStringList FParamValues;
};

#define TYClass_DocImportDepths_ITEMS(X) X(COLLECTION, TYClass_DocImportDepth, "")

// A file the rule could not decide on: PCRE2 stopped at its match limit or
// the pattern does not compile.
struct TDocImportRuleError {
    QString FileName;
    QString Message;
};

class TYClass_DocImportDepths : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DocImportDepths, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DocImportDepths)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;

    TYClass_DocImportDepth* Result(int Index) const;
    // Clears the results and matches every file (full paths, in order)
    // against the rule: the subject is the file name without folder and last
    // extension. Nothing without a rule; an invalid pattern gives one rule
    // error and no results. WholeNames takes each entry as the subject
    // itself: a rule's example ("Bohrung 1_00.00-2.00") has no extension,
    // and its last ".00" is part of the depth.
    void ProcessExpression(const QStringList& FileList, const TYClass_DocumentImportRegExStandard* Rule,
                           bool WholeNames = false);
    // Clears Depths and fills it with copies of the results of that object
    // name, case ignored.
    void GetCollectionByObjectName(const QString& ObjectName, TYClass_DocImportDepths& Depths) const;
    // The results by case-folded object name, in collection order: built
    // once for a run instead of one scan per object.
    QHash<QString, QList<TYClass_DocImportDepth*>> ResultsByObjectName() const;

    QList<TDocImportRuleError> RuleErrors;
};

// The address of the rule file on the update server: the server's address
// (https:// when it names no scheme) + DocumentImportRuleServerPath.
QString DocumentImportRuleURL(const QString& ServerAddress);
// Downloads the rule file and writes it to TargetFile only when it reads as
// a rule list (a truncated body, an HTML page or a failed transfer leave the
// file as it was); false with the reason in ErrorText otherwise. The body is
// bounded by the download limit of data files.
bool DownloadDocumentImportRules(const QString& ServerAddress, const QString& TargetFile, QString& ErrorText);

// The key the results are grouped under: the name case-folded.
QString DocImportObjectKey(const QString& ObjectName);
