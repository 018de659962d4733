-- The indexes and widths that a new database has. The system works without any of them, so one that fails (a unique
-- index over old duplicates, say) does not hold back the others.

current DPROBLEM_SID_A^
current DTEST_PID_NUM_A^
current DFIGURE_PID_NUM_A^
current DPROBLEMWATCH_PID_AID_A^
current DATTEMPT_PID_A^
current DATTEMPT_PWID_A^
current DATTEMPT_VRD_A^
current DJUDGE_PID_A^
current DJUDGE_VRD_A^
current DTOPIC_FID_FCR_D^
current DTOPIC_FID_LCR_D^
current DTOPICREPLY_TID_CRE_A^
current DTOPICWATCH_TID_AID_A^

alter table DTOPIC alter FNAMERU type varchar(120), alter FNAMEEN type varchar(120)^
current DTOPIC_CREATE^
current DTOPIC_PROPS^

alter table DNUMBER alter FIPADDRESS type varchar(80)^
current DNUMBER_CREATE^
