-- The end of the change to 2.3. Some databases stopped just before it, so it is also their repair.

current DPROBLEM_MARK^
current DPROBLEMWATCH_CREATE^
current DPROBLEM_CLEAR^

-- This cannot run twice, which keeps a repair from exchanging the verdicts back.
current GPRINT_ID^
current GPRINT_GENID^

drop index DUSER_ACE_D^
current DUSER_ACC_D^
alter table DVOLUME add constraint PK_DVOLUME primary key (FID)^
current DPROBLEMWATCH_RMK_D^

-- "Checking..." and "Waiting... (C)" exchange their numbers.
update DATTEMPT set FVERDICT = 3 - FVERDICT where FVERDICT in (1, 2)^

-- Last: this row is the sign that the change is complete.
insert into DDIRECTIVE (FID, FNAME, FVALUE) values (13, 'PRINTALLOW', '0')^
