-- The columns that the new counts have replaced. One that stayed would refuse every new row of its table, so a repair
-- goes on past those that an earlier start has dropped.

alter table DPROBLEM drop FATTEMPTSEVER^
alter table DPROBLEM drop FACCEPTSEVER^
alter table DPROBLEM drop FREJECTSEVER^
alter table DPROBLEM drop FLASTATTEMPTID^
alter table DPROBLEM drop FLASTATTEMPTED^

alter table DPROBLEMWATCH drop FATTEMPTSEVER^
alter table DPROBLEMWATCH drop FACCEPTSEVER^
alter table DPROBLEMWATCH drop FREJECTSEVER^
alter table DPROBLEMWATCH drop FLASTATTEMPTID^
alter table DPROBLEMWATCH drop FLASTATTEMPTED^
alter table DPROBLEMWATCH drop FFIRSTACCEPTID^
alter table DPROBLEMWATCH drop FFIRSTACCEPTED^
alter table DPROBLEMWATCH drop FLASTREJECTID^
alter table DPROBLEMWATCH drop FLASTREJECTED^

alter table DUSER drop FATTEMPTSEVER^
alter table DUSER drop FACCEPTSEVER^
alter table DUSER drop FREJECTSEVER^
alter table DUSER drop FLASTATTEMPTID^
alter table DUSER drop FLASTATTEMPTED^
