// kelvane-rho: kelvane-calc's dlog across the machines of an MPI job,
//   mpirun -np N --hostfile H kelvane-rho --curve ECCp-89 --checkpoint class.checkpoint
// Rank 0 prints the lines; every rank walks.

#include "calc.h"
#include "rhompi.h"

#include <mpi.h>

#include <iostream>
#include <sstream>

int main(int argc, char *argv[])
{
    int provided = 0;
    MPI_Init_thread(&argc, &argv, MPI_THREAD_FUNNELED, &provided);
    const bool first = rhompi::rank() == 0;
    std::ostringstream discarded;
    const int status = calc::runDlog(std::vector<std::string>(argv + 1, argv + argc), first ? std::cout : discarded,
                                     first ? std::cerr : discarded, rhompi::runRhoAcrossRanks, "kelvane-rho");
    MPI_Finalize();
    return status;
}
