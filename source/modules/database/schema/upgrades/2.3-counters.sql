-- The print queue, and counts that the keeper maintains by change markers.

current DPRINT^
current DPRINT_AID_A^
current DPRINT_CREATE^
current DPRINT_PROPS^

drop procedure DATTEMPT_ACCEPT^
drop procedure DATTEMPT_REJECT^
drop procedure DCONTEST_CLEAR^

alter table DPROBLEMWATCH add FATTEMPTSCOUNT integer, add FACCEPTSCOUNT integer, add FREJECTSCOUNT integer,
    add FREMARKER integer^
update DPROBLEMWATCH set FATTEMPTSCOUNT = FATTEMPTSEVER, FACCEPTSCOUNT = FACCEPTSEVER, FREJECTSCOUNT = FREJECTSEVER,
    FREMARKER = 0^
alter table DPROBLEMWATCH alter FATTEMPTSCOUNT set not null, alter FACCEPTSCOUNT set not null,
    alter FREJECTSCOUNT set not null, alter FREMARKER set not null^

alter table DPROBLEM add FATTEMPTSCOUNT integer, add FACCEPTSCOUNT integer, add FREJECTSCOUNT integer^
update DPROBLEM set FATTEMPTSCOUNT = FATTEMPTSEVER, FACCEPTSCOUNT = FACCEPTSEVER, FREJECTSCOUNT = FREJECTSEVER^
alter table DPROBLEM alter FATTEMPTSCOUNT set not null, alter FACCEPTSCOUNT set not null,
    alter FREJECTSCOUNT set not null^

alter table DUSER add FATTEMPTSCOUNT integer, add FACCEPTSCOUNT integer, add FREJECTSCOUNT integer^
update DUSER set FATTEMPTSCOUNT = FATTEMPTSEVER, FACCEPTSCOUNT = FACCEPTSEVER, FREJECTSCOUNT = FREJECTSEVER^
alter table DUSER alter FATTEMPTSCOUNT set not null, alter FACCEPTSCOUNT set not null, alter FREJECTSCOUNT set not null^

-- After the counts: the upgrader takes this column as the sign that they have been copied.
alter table DCONTEST add FREMARKER integer^
update DCONTEST set FREMARKER = 0^
alter table DCONTEST alter FREMARKER set not null^

current DCONTEST_CREATE^
current DCONTEST_RMK_D^
current DCONTEST_PROPS^
current DCONTEST_REMARK^
current DPROBLEMWATCH_MARK^
current DPROBLEM_MARK^
current DATTEMPT_CATCH^
current DATTEMPT_CREATE^
current DATTEMPT_DELETE^
current DATTEMPT_PROPS^
current DATTEMPT_REJUDGE^
current DJUDGE_CATCH^
current DPROBLEM_CREATE^
current DPROBLEM_PROPS^
current DPROBLEM_DELETE^
current DATTEMPT_SUSPEND^
current DPROBLEM_REJUDGE^
current DPROBLEM_SUSPEND^
current DPROBLEMWATCH_CLEAR^
current DPROBLEMWATCH_REJUDGE^
current DPROBLEMWATCH_SUSPEND^
current DPROBLEMWATCH_REMARK^
current DUSER_CREATE^
