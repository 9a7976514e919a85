// The one application object: it brings up the framework and is the way out of the program.
#pragma once

#include "kordelix/assertion.h"
#include "kordelix/parameters.h"
#include "kordelix/user_messages.h"

#include <memory>
#include <new>

class KdAppBaseC {
public:
    // Set by whoever creates the object; the exit routine destroys it.
    static std::unique_ptr<KdAppBaseC> gblPtr;

    // A null catalogue name means "kordelix"; a null object means the default one.
    KdAppBaseC(int argc, char** argv, const char* catalogue = nullptr,
               std::unique_ptr<KdParamC> parameters = nullptr,
               std::unique_ptr<KdUsrMsgC> sink = nullptr);
    KdAppBaseC(const KdAppBaseC&) = delete;
    KdAppBaseC& operator=(const KdAppBaseC&) = delete;
    virtual ~KdAppBaseC();

    // These three abort and print nothing.
    [[noreturn]] virtual void abort();
    [[noreturn]] virtual void assertFail(const char* file, int line, const char* condition);
    [[noreturn]] virtual void softErr(const char* file, int line);

    // Messages that are still queued are discarded.
    [[noreturn]] virtual void exitOk();
    [[noreturn]] virtual void exitFail();
    [[noreturn]] virtual void exit(int status);

    virtual bool multiByte() { return multiByte_; }

    const char* progName() const { return progName_; }
    int argc() const { return argc_; }
    char** argv() const { return argv_; }

    static bool isInstantiatedYet() { return instantiatedYet; }
    static void exitProgram();
    [[noreturn]] static void memoryExhausted();

private:
    static bool instantiatedYet;
    static std::unique_ptr<char[]> lastResortMem;
    static std::new_handler oldNewHandler;

    const char* progName_ = nullptr;
    int argc_;
    char** argv_;
    bool multiByte_ = false;
};

class KdAppCmdLineC : public KdAppBaseC {
public:
    KdAppCmdLineC(int argc, char** argv, const char* catalogue = nullptr);
    ~KdAppCmdLineC() override;
};
