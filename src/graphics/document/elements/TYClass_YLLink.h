// The portal link of an element: a click on the element in a published
// page leads to a portal page, an image or PDF of a layout, a data
// download, a report of a layout list, a document of the archive, another
// page of the same layout or a free URL. The link is a small tree (the link
// and one parameter object per kind, all of them always present); for the
// current object, record and frame object it is turned into a service path
// and a parameter string (TYClass_YLLinkParams). This is the one place that
// knows the portal paths and their keys.
//
// Data reaches those strings through macros. Every translated value is
// percent-encoded before it joins a parameter string (the fixed keys stay
// raw), so a value can neither add nor cut parameters; the portal decodes
// query values as any HTTP server does. A free URL counts only when it is
// http, https or relative.
#pragma once

#include "core/TY_Quarvo.h"

#include <QString>
#include <QStringList>

class TLTO_CalculatedLocTypeVars;
class TYClass_GraphicElementar;
class TYClass_QuarvoObject;
class TYClass_QuarvoTree;
class TYClass_Record;
class TYClass_TableStructure;
struct TPageInformation;

enum TYLinkType : quint8 {
    ylinkt_None = 0,
    ylinkt_GetPortalPage = 1,
    ylinkt_GoToPage = 2,
    ylinkt_GoToURL = 3,
    ylinkt_GetPortalReport = 4,
    ylinkt_ShowDocument = 5,
    ylinkt_GetPortalData = 6,
};
enum TPortalPageOption : quint8 { ppo_CreateHTMLPage = 0, ppo_CreateImageOnly = 1, ppo_CreatePDF = 2 };
enum TGoToPageAction : quint8 { gotopa_first = 0, gotopa_prev = 1, gotopa_next = 2, gotopa_last = 3 };
enum TPortalDataFormat : quint8 { ypdftm_csv = 0 };

// The portal paths.
inline const char* const kPortalPagePath = "/getportalpage?";
inline const char* const kPortalImagePath = "/getimage?";
inline const char* const kPortalDataPath = "/getportaldata?";
inline const char* const kPortalReportPath = "/getportalreport?";
inline const char* const kPortalDocumentPath = "/showdocument?";

// The owners a link asks about.
inline constexpr quint16 kTimeLineAxisClassID = 384;
inline constexpr quint16 kDrawVarTextClassID = 209;

// The class-change message of the link classes: the editor recreates the
// selected element's pictures, recalculates and redraws it.
inline constexpr quint16 kLinkClassChangeMsg = 203;

// The base of the link classes: the nearest graphic element above is their
// frame-info handler, and they share the class-change message.
class TYClass_YLLinkPart : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YLLinkPart, TY_Quarvo)
    quint16 GetClassChangeMsg() const override { return kLinkClassChangeMsg; }
    TY_Quarvo* GetFrameInfoHandler() override;
};

// ---- Parameter collections -------------------------------------------------------------------------

#define TYClass_YLObjectID_ITEMS(X) X(VALUE, 1, TY_PropertyString, String, ObjectID, SetObjectID, "ObjectID")

class TYClass_YLObjectID : public TYClass_YLLinkPart {
    QUARVO_CLASS(TYClass_YLObjectID, TYClass_YLLinkPart)
    QUARVO_ITEMS(TYClass_YLObjectID)
    void InitProperties() override;
    QString GetUserClassName() const override;
};

#define TYClass_YLObjectIDs_ITEMS(X) X(COLLECTION, TYClass_YLObjectID, "")

class TYClass_YLObjectIDs : public TYClass_YLLinkPart {
    QUARVO_CLASS(TYClass_YLObjectIDs, TYClass_YLLinkPart)
    QUARVO_ITEMS(TYClass_YLObjectIDs)
    void InitProperties() override;
    QString GetUserClassName() const override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    TYClass_YLObjectID* Item(int Index) const { return At<TYClass_YLObjectID>(Index); }
    // One item per line of the list, in list order, instead of all items.
    void SetFromList(const QStringList& ObjectIDList);
};

#define TYClass_YLQueryParam_ITEMS(X) X(VALUE, 1, TY_PropertyString, String, Param, SetParam, "Param")

class TYClass_YLQueryParam : public TYClass_YLLinkPart {
    QUARVO_CLASS(TYClass_YLQueryParam, TYClass_YLLinkPart)
    QUARVO_ITEMS(TYClass_YLQueryParam)
    void InitProperties() override;
    // The value, or "not defined".
    QString GetUserClassName() const override;
    bool IsDefined() const { return !Param().isEmpty(); }
};

#define TYClass_YLQueryParams_ITEMS(X) X(COLLECTION, TYClass_YLQueryParam, "")

class TYClass_YLQueryParams : public TYClass_YLLinkPart {
    QUARVO_CLASS(TYClass_YLQueryParams, TYClass_YLLinkPart)
    QUARVO_ITEMS(TYClass_YLQueryParams)
    void InitProperties() override;
    QString GetUserClassName() const override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    TYClass_YLQueryParam* Item(int Index) const { return At<TYClass_YLQueryParam>(Index); }
};

#define TYClass_YLQuery_ITEMS(X)                                                                             \
    X(VALUE, 1, TY_PropertyString, String, QueryName, SetQueryName, "QueryName")                             \
    X(CHILD, 2, TYClass_YLQueryParams, QueryParams, "QueryParams")                                           \
    X(VALUE, 3, TY_PropertyString, String, ExtendedParams, SetExtendedParams, "ExtendedParams")

class TYClass_YLQuery : public TYClass_YLLinkPart {
    QUARVO_CLASS(TYClass_YLQuery, TYClass_YLLinkPart)
    QUARVO_ITEMS(TYClass_YLQuery)
    void InitProperties() override;
    // The query name, or "Query".
    QString GetUserClassName() const override;
};

#define TYClass_YLQueries_ITEMS(X) X(COLLECTION, TYClass_YLQuery, "")

class TYClass_YLQueries : public TYClass_YLLinkPart {
    QUARVO_CLASS(TYClass_YLQueries, TYClass_YLLinkPart)
    QUARVO_ITEMS(TYClass_YLQueries)
    void InitProperties() override;
    QString GetUserClassName() const override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    TYClass_YLQuery* Item(int Index) const { return At<TYClass_YLQuery>(Index); }
};

#define TYClass_YLQLSettingParam_ITEMS(X) X(VALUE, 1, TY_PropertyString, String, Param, SetParam, "Param")

class TYClass_YLQLSettingParam : public TYClass_YLLinkPart {
    QUARVO_CLASS(TYClass_YLQLSettingParam, TYClass_YLLinkPart)
    QUARVO_ITEMS(TYClass_YLQLSettingParam)
    void InitProperties() override;
    // The description of the parameter at this position in the setting's
    // configuration class, or "Not used".
    QString GetUserClassName() const override;
};

#define TYClass_YLQLSettingParams_ITEMS(X) X(COLLECTION, TYClass_YLQLSettingParam, "")

class TYClass_YLQLSettingParams : public TYClass_YLLinkPart {
    QUARVO_CLASS(TYClass_YLQLSettingParams, TYClass_YLLinkPart)
    QUARVO_ITEMS(TYClass_YLQLSettingParams)
    void InitProperties() override;
    QString GetUserClassName() const override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    TYClass_YLQLSettingParam* Item(int Index) const { return At<TYClass_YLQLSettingParam>(Index); }
};

// What a quick-view configuration class of a layout tells about itself: a
// configuration class (a descendant of the elementary configuration class,
// ID 481) offers it; the link settings name such classes by ID.
class IQuarvoQVConfigDescription {
public:
    static constexpr const char* IID = "6B1D2E7C-4A93-4F0B-8C15-3E7A9D2F6B48";
    virtual ~IQuarvoQVConfigDescription() = default;
    virtual QStringList QVConfigParamDescriptions() const = 0;
};

#define TYClass_YLQLSetting_ITEMS(X)                                                                         \
    X(VALUE, 1, TY_PropertyWord16, Word16, QVClassID, SetQVClassID, "QVClassID")                             \
    X(CHILD, 2, TYClass_YLQLSettingParams, QVCParams, "QVCParams")

class TYClass_YLQLSetting : public TYClass_YLLinkPart {
    QUARVO_CLASS(TYClass_YLQLSetting, TYClass_YLLinkPart)
    QUARVO_ITEMS(TYClass_YLQLSetting)
    void InitProperties() override;
    // "<class name> (<n> Parameters required)", or "not defined" when no
    // configuration class is registered under QVClassID.
    QString GetUserClassName() const override;
    // The description of parameter Index (from 0) of the configuration
    // class; "Not used" outside its list or without such a class.
    QString QVParamDescription(int Index) const;

private:
    // Whether a configuration class is registered under QVClassID; its
    // user name and parameter descriptions.
    bool ConfigClassInfo(QString& Name, QStringList& Params) const;
};

#define TYClass_YLQLSettings_ITEMS(X) X(COLLECTION, TYClass_YLQLSetting, "")

class TYClass_YLQLSettings : public TYClass_YLLinkPart {
    QUARVO_CLASS(TYClass_YLQLSettings, TYClass_YLLinkPart)
    QUARVO_ITEMS(TYClass_YLQLSettings)
    void InitProperties() override;
    QString GetUserClassName() const override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    TYClass_YLQLSetting* Item(int Index) const { return At<TYClass_YLQLSetting>(Index); }
};

// ---- The link kinds -----------------------------------------------------------------------------

#define TYClass_YLGetPortalPage_ITEMS(X)                                                                     \
    X(VALUE, 1, TY_PropertyString, String, LayoutName, SetLayoutName, "LayoutName")                          \
    X(CHILD, 2, TYClass_YLObjectIDs, ObjectIDs, "ObjectIDs")                                                 \
    X(CHILD, 3, TYClass_YLQueries, Queries, "Queries")                                                       \
    X(CHILD, 4, TYClass_YLQLSettings, QLSettings, "QLSettings")                                              \
    X(ENUM, 5, TY_PropertyByte, TPortalPageOption, PortalPageOption, SetPortalPageOption, "PortalPageOption")

class TYClass_YLGetPortalPage : public TYClass_YLLinkPart {
    QUARVO_CLASS(TYClass_YLGetPortalPage, TYClass_YLLinkPart)
    QUARVO_ITEMS(TYClass_YLGetPortalPage)
    void InitProperties() override;
    QString GetUserClassName() const override;
    void TreeViewUI_CreateChildNodes() override;
    void SetObjectIDsFromList(const QStringList& ObjectIDList) { ObjectIDs()->SetFromList(ObjectIDList); }
};

#define TYClass_YLGoToPage_ITEMS(X)                                                                          \
    X(ENUM, 1, TY_PropertyByte, TGoToPageAction, GoToPageAction, SetGoToPageAction, "GoToPageAction")        \
    X(VALUE, 2, TY_PropertyByte, Boolean, CreateImageOnly, SetCreateImageOnly, "CreateImageOnly")

class TYClass_YLGoToPage : public TYClass_YLLinkPart {
    QUARVO_CLASS(TYClass_YLGoToPage, TYClass_YLLinkPart)
    QUARVO_ITEMS(TYClass_YLGoToPage)
    void InitProperties() override;
    QString GetUserClassName() const override;
    // The target page for the page information: 1, current - 1, current +
    // 1 or the last page (any other action 1), raised to 1, then lowered
    // to the last page.
    qint32 TargetPage(const TPageInformation& Info) const;
};

#define TYClass_YLGoToURL_ITEMS(X) X(VALUE, 1, TY_PropertyString, String, URLMacro, SetURLMacro, "URLMacro")

class TYClass_YLGoToURL : public TYClass_YLLinkPart {
    QUARVO_CLASS(TYClass_YLGoToURL, TYClass_YLLinkPart)
    QUARVO_ITEMS(TYClass_YLGoToURL)
    void InitProperties() override;
    QString GetUserClassName() const override;
};

#define TYClass_YLGetPortalReport_ITEMS(X)                                                                   \
    X(VALUE, 1, TY_PropertyString, String, LayoutListName, SetLayoutListName, "LayoutListName")              \
    X(VALUE, 2, TY_PropertyString, String, ReportName, SetReportName, "ReportName")                          \
    X(CHILD, 3, TYClass_YLObjectIDs, ObjectIDs, "ObjectIDs")                                                 \
    X(CHILD, 4, TYClass_YLQueries, Queries, "Queries")

class TYClass_YLGetPortalReport : public TYClass_YLLinkPart {
    QUARVO_CLASS(TYClass_YLGetPortalReport, TYClass_YLLinkPart)
    QUARVO_ITEMS(TYClass_YLGetPortalReport)
    void InitProperties() override;
    QString GetUserClassName() const override;
    void TreeViewUI_CreateChildNodes() override;
    // The reports of the layout list named LayoutListName beside the
    // graphic's file (".YLL", then ".YLC"), each file under a node
    // "Available reports". The name must be a plain file name; a missing or
    // unreadable file adds nothing.
    void AddReportNames(TYClass_QuarvoTree* Tree) const;
    // Whether LayoutListName may name a file: no folder separator, no "..".
    static bool IsPlainFileName(const QString& Name);
};

#define TYClass_YLShowDocument_ITEMS(X)                                                                      \
    X(VALUE, 1, TY_PropertyString, String, Params, SetParams, "Params")                                      \
    X(CHILD, 2, TYClass_YLObjectIDs, ObjectIDs, "ObjectIDs")

class TYClass_YLShowDocument : public TYClass_YLLinkPart {
    QUARVO_CLASS(TYClass_YLShowDocument, TYClass_YLLinkPart)
    QUARVO_ITEMS(TYClass_YLShowDocument)
    void InitProperties() override;
    QString GetUserClassName() const override;
};

#define TYClass_YLGetPortalData_ITEMS(X)                                                                     \
    X(VALUE, 1, TY_PropertyString, String, LayoutName, SetLayoutName, "LayoutName")                          \
    X(ENUM, 2, TY_PropertyByte, TPortalDataFormat, PortalDataFormat, SetPortalDataFormat,                    \
      "PortalDataFormat")                                                                                    \
    X(CHILD, 3, TYClass_YLObjectIDs, ObjectIDs, "ObjectIDs")                                                 \
    X(CHILD, 4, TYClass_YLQueries, Queries, "Queries")                                                       \
    X(CHILD, 5, TYClass_YLQLSettings, QLSettings, "QLSettings")

class TYClass_YLGetPortalData : public TYClass_YLLinkPart {
    QUARVO_CLASS(TYClass_YLGetPortalData, TYClass_YLLinkPart)
    QUARVO_ITEMS(TYClass_YLGetPortalData)
    void InitProperties() override;
    QString GetUserClassName() const override;
    void SetObjectIDsFromList(const QStringList& ObjectIDList) { ObjectIDs()->SetFromList(ObjectIDList); }
};

// ---- The result of a link computation ------------------------------------------------------------

#define TYClass_YLLinkParams_ITEMS(X)                                                                        \
    X(VALUE, 1, TY_PropertyString, String, QuarvoServiceAction, SetQuarvoServiceAction,                      \
      "QuarvoServiceAction")                                                                                 \
    X(VALUE, 2, TY_PropertyString, String, URLParams, SetURLParams, "URLParams")                             \
    X(VALUE, 3, TY_PropertyString, String, HREFMacro, SetHREFMacro, "HREFMacro")

class TYClass_YLLinkParams : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YLLinkParams, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YLLinkParams)
    void InitProperties() override;
    void InitRuntime() override;
    void AssignRuntime(const TY_Quarvo* Source) override;
    TY_Quarvo* GetFrameInfoHandler() override;
    // The target page of a go-to-page link.
    qint32 ClientJumpPageNumber = 0;
};

// ---- The link ---------------------------------------------------------------------------------------

#define TYClass_YLLink_ITEMS(X)                                                                              \
    X(ENUM, 1, TY_PropertyByte, TYLinkType, LinkType, SetLinkType, "LinkType")                               \
    X(CHILD, 2, TYClass_YLGetPortalPage, LinkGetPortalPage, "LinkGetPortalPage")                             \
    X(CHILD, 3, TYClass_YLGoToPage, LinkGoToPage, "LinkGoToPage")                                            \
    X(CHILD, 4, TYClass_YLGoToURL, LinkGoToURL, "LinkGoToURL")                                               \
    X(CHILD, 5, TYClass_YLGetPortalReport, LinkGetPortalReport, "LinkGetPortalReport")                       \
    X(CHILD, 6, TYClass_YLShowDocument, LinkShowDocument, "LinkShowDocument")                                \
    X(VALUE, 7, TY_PropertyString, String, HREFMacro, SetHREFMacro, "HREFMacro")                             \
    X(CHILD, 8, TYClass_YLGetPortalData, LinkGetPortalData, "LinkGetPortalData")

class TYClass_YLLink : public TYClass_YLLinkPart {
    QUARVO_CLASS(TYClass_YLLink, TYClass_YLLinkPart)
    QUARVO_ITEMS(TYClass_YLLink)
    void InitProperties() override;
    QString GetUserClassName() const override;
    // Only the parameter object of the current kind.
    void TreeViewUI_CreateChildNodes() override;

    // Fills YLLinkParams for the object (may be null), the record DS with
    // its structure (both may be null) and the frame object's ID. True when
    // a parameter string results; an empty mandatory parameter gives False
    // and an empty parameter string.
    bool GetLinkParams(TYClass_YLLinkParams& YLLinkParams, const QString& ActFrameObjectID,
                       TYClass_QuarvoObject* QuarvoObject, const TYClass_Record* DS,
                       const TYClass_TableStructure* TableStructure);
    // The field names the link's macros refer to (":" as "."), each once.
    void AddQueryFieldNames(QStringList& List) const;
    // The go-to-page kind only inside a variable text.
    bool LinkTypeAvailable(quint8 ALinkType) const;
    // The layout of a page or data link.
    bool GetDestinationLayout(QString& LayoutName) const;
    // The graphic element that owns the link, or null.
    TYClass_GraphicElementar* OwningElement() const;
};

// "$"-macros of the upper-cased text, each once, in order of appearance.
QStringList LinkTextMacros(const QString& Text);
// One leading and one trailing "$" removed where present.
QString LinkStripDollars(const QString& Text);
// Whether a free URL may become a link: http or https without a user or
// password, or relative (no browser takes it to another host: not "//host",
// "\\host" or "/\host"), read as a browser reads it from an attribute (HTML
// character references decoded, "\" as "/") and with no control character.
bool IsAllowedLinkURL(const QString& URL);
