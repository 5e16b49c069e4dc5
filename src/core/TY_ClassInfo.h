// The class record of every persistent class: what a Delphi class reference
// carried (the exact class name, the parent class, a way to make an instance)
// plus the class ID under which the registry knows it.
//
// Each persistent class writes QUARVO_CLASS(Name, Parent) at the top of its
// body and QUARVO_CLASS_IMPL(Name) in its source file. The record is a
// constant-initialised global, so it exists before any code runs and needs no
// registration order; only the binding to a class ID happens at start-up.
#pragma once

#include <QString>
#include <QtGlobal>

class TY_Quarvo;

struct TY_ClassInfo {
    const char* Name;             // the class name exactly as the stored forms spell it
    const TY_ClassInfo* Parent;   // null only for TY_Quarvo
    TY_Quarvo* (*NewInstance)();  // field set-up only; the creation kinds run the hooks
    quint16 RegisteredID;         // 0 while the class is not registered

    bool InheritsFrom(const TY_ClassInfo& other) const
    {
        for (const TY_ClassInfo* c = this; c; c = c->Parent)
            if (c == &other) return true;
        return false;
    }
    QString ClassName() const { return QString::fromLatin1(Name); }
};

// The constructor is protected: objects come only from the creation kinds of
// TY_Quarvo, which run InitProperties and the other hooks after construction.
// The destructor is protected: objects are freed through TY_Object::Free (or a
// QuarvoPtr), which runs DoneRuntime while the object is still of its class.
#define QUARVO_CLASS(ClassName, ParentName)                                                                  \
public:                                                                                                      \
    using inherited = ParentName;                                                                            \
    static TY_ClassInfo QClass;                                                                              \
    const TY_ClassInfo& ClassType() const override                                                           \
    {                                                                                                        \
        return QClass;                                                                                       \
    }                                                                                                        \
    static TY_Quarvo* QNewInstance();                                                                        \
                                                                                                             \
protected:                                                                                                   \
    ClassName() = default;                                                                                   \
    ~ClassName() override = default;                                                                         \
                                                                                                             \
public:

#define QUARVO_CLASS_IMPL(ClassName)                                                                         \
    TY_Quarvo* ClassName::QNewInstance()                                                                     \
    {                                                                                                        \
        return new ClassName();                                                                              \
    }                                                                                                        \
    constinit TY_ClassInfo ClassName::QClass{#ClassName, &ClassName::inherited::QClass,                      \
                                             &ClassName::QNewInstance, 0};
