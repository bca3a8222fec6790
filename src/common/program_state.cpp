// Storage of the program-wide values.
#include "common/program_state.h"

ProgramState &programState()
{
    static ProgramState state;
    return state;
}
