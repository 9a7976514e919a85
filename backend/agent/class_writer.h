// The header and the source of one class.
#pragma once

#include "backend/agent/class_facts.h"
#include "backend/c_file.h"
#include "backend/h_file.h"

struct ClassWriter {
    // Declares the function <class>_<suffix> in the header, and opens its body in the source.
    // The header declares the function with `declared` where its parameters are written otherwise.
    void StartFunction(const std::string& suffix, std::string_view parameters,
                       std::string_view declared = {});

    // class_files.cpp
    void GenerateMocComment();
    void GenerateInstanceDef();
    void GenerateInitFunction();

    // system_init.cpp
    void AddSystemRootNameBinding();
    void GenerateSystemInitFunction(); // Its body.

    // create_callback.cpp
    void GenerateCreateCallback();

    // instance_callbacks.cpp
    void AddDeleteCallback();
    void GenerateInstanceFree();
    void StartInstanceFree();
    void AddInstanceFreeMember(const AttributeFacts& attribute);
    void EndInstanceFree();
    void AddCheckCallback();
    void AddReadCallback();
    void AddWriteCallback();
    void AddFreeCallback();

    // attribute_callbacks.cpp and set_callback.cpp
    void GenerateAttCallback(const AttributeFacts& attribute);
    void AddGetCallback(const AttributeFacts& attribute);
    void AddSetCallback(const AttributeFacts& attribute);
    void AddEvalCallback(const AttributeFacts& attribute);

    // action_callback.cpp
    void GenerateActCallback(const ActionFacts& action);

    HFile& h;
    CFile& c;
    const ClassFacts& moc;
};
