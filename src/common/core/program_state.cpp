// Storage of the program-wide values.
#include "common/core/program_state.h"

ProgramState &programState()
{
    static ProgramState state;
    return state;
}
