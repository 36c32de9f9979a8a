namespace es_en {

// Stand-ins for the phases the translate driver calls (driver_phases.h), so
// that a window reaches the sink before the rules exist. Each definition is
// replaced when its owner lands; the output phases (ApplyReductionForm,
// AssembleOutputText) are the Spanish-to-English synthesis folder's.

}  // namespace es_en
