// The steps of one run. A step that fails has said why, and ends the program with status 1.
#pragma once

class Compiler {
public:
    // Reads the front end's options and the names of the files.
    virtual void ProcessOptions(int argc, char** argv);

    // Starts the front end on the installed kit's predefined types.
    virtual void Initialise();

    // Loads and checks the model.
    virtual void Drive();

    // Exports the model as a metadata file.
    virtual void Generate();

    virtual void Terminate() {}

protected:
    ~Compiler() = default;

private:
    static void getCmdLineOpt(int argc, char** argv);

    // Returns the index of the first argument that is no option.
    static int parseOptions();
    static void collectFiles(int first);
    [[noreturn]] static void usageError();
};

// The generator of agents.
class ZoxCompiler final : public Compiler {
public:
    void ProcessOptions(int argc, char** argv) override;
    void Generate() override;
};
