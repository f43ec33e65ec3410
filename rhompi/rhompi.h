#pragma once

// Pollard rho across the processes of an MPI job (mpirun -np N --hostfile H
// kelvane-rho …): every rank walks on its threads; the other ranks send their
// distinguished points to rank 0 in batches with non-blocking sends; rank 0
// keeps them (and the checkpoint), finds the collision and tells everyone to
// stop; the answer is broadcast. Called by every rank alike, between
// MPI_Init and MPI_Finalize.

#include "rhorun.h"

namespace rhompi {

int rank();

ecdlp::RhoRunResult runRhoAcrossRanks(const ecdlp::WideProblem &problem, ecdlp::AttackMonitor &monitor,
                                      const ecdlp::RhoRunOptions &options);

} // namespace rhompi
