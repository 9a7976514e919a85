// The header and the source of one class. Each Generate function declares what it defines.
#pragma once

#include "backend/agent/class_facts.h"
#include "backend/c_file.h"
#include "backend/h_file.h"

struct ClassWriter {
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
    void GenerateDeleteCallback();
    void GenerateInstanceFree();
    void GenerateCheckCallback();
    void GenerateAccessCallbacks();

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
