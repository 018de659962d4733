-- A watch is one user's record on one problem: the cell of the scoreboard.
--
-- Whatever changes a submission only raises FREMARKER of its watch and of its contest. The keeper later recounts the
-- marked watches and rebuilds the scoreboards of the marked contests.

create table DPROBLEMWATCH (
  FID integer not null constraint PK_DPROBLEMWATCH primary key,
  FPROBLEMID integer not null,
  FAUTHORID integer not null,
  FCHECKED timestamp not null,
  FATTEMPTSCOUNT integer not null,
  FACCEPTSCOUNT integer not null,  -- 0 or 1
  FREJECTSCOUNT integer not null,  -- before the first accepted submission
  FPERCENTAGE integer not null,
  FREMARKER integer not null,  -- changes that the counts do not show yet
  FINFAV integer not null,
  FINREC integer not null,
  FINSUB integer not null,
  FSEEBWLINS integer not null,
  FSEEMWLINS integer not null
)^

-- Unique, so that of two first visits that meet only one makes a watch.
create unique index DPROBLEMWATCH_PID_AID_A on DPROBLEMWATCH (FPROBLEMID, FAUTHORID)^
create descending index DPROBLEMWATCH_RMK_D on DPROBLEMWATCH (FREMARKER)^

create sequence GPROBLEMWATCH_ID^
create or alter procedure GPROBLEMWATCH_GENID returns (FID integer) as
begin
  FID = gen_id(GPROBLEMWATCH_ID, 1);
  suspend;
end^

create or alter procedure DPROBLEMWATCH_CREATE (IN_ID integer, IN_PROBLEMID integer, IN_AUTHORID integer,
    IN_CHECKED timestamp, IN_INFAV integer, IN_INREC integer, IN_INSUB integer) as
begin
  insert into DPROBLEMWATCH (FID, FPROBLEMID, FAUTHORID, FCHECKED, FATTEMPTSCOUNT, FACCEPTSCOUNT, FREJECTSCOUNT,
      FPERCENTAGE, FREMARKER, FINFAV, FINREC, FINSUB, FSEEBWLINS, FSEEMWLINS)
  values (:IN_ID, :IN_PROBLEMID, :IN_AUTHORID, :IN_CHECKED, 0, 0, 0, 0, 0, :IN_INFAV, :IN_INREC, :IN_INSUB, 0, 0);
end^

-- For other procedures: some submissions of this watch have changed.
create or alter procedure DPROBLEMWATCH_MARK (IN_ID integer, IN_PROBLEMID integer) as
  declare CONTESTID integer;
begin
  update DPROBLEMWATCH set FREMARKER = FREMARKER + 1 where FID = :IN_ID;
  select FCONTESTID from DPROBLEM where FID = :IN_PROBLEMID into :CONTESTID;
  update DCONTEST set FREMARKER = FREMARKER + 1 where FID = :CONTESTID;
end^

-- For other procedures: the submissions of every watch of this problem have changed.
create or alter procedure DPROBLEM_MARK (IN_ID integer, IN_CONTESTID integer) as
begin
  update DPROBLEMWATCH set FREMARKER = FREMARKER + 1 where FPROBLEMID = :IN_ID;
  update DCONTEST set FREMARKER = FREMARKER + 1 where FID = :IN_CONTESTID;
end^

-- The result of a recount. Differences are added, never values stored: the problem's and the user's counts follow
-- their watches', and a change made during the recount stays marked.
create or alter procedure DPROBLEMWATCH_REMARK (IN_ID integer, IN_PROBLEMID integer, IN_AUTHORID integer,
    IN_ATTEMPTSCOUNT_DELTA integer, IN_ACCEPTSCOUNT_DELTA integer, IN_REJECTSCOUNT_DELTA integer,
    IN_REMARKER_DELTA integer) as
begin
  update DPROBLEMWATCH set FATTEMPTSCOUNT = FATTEMPTSCOUNT + :IN_ATTEMPTSCOUNT_DELTA,
      FACCEPTSCOUNT = FACCEPTSCOUNT + :IN_ACCEPTSCOUNT_DELTA, FREJECTSCOUNT = FREJECTSCOUNT + :IN_REJECTSCOUNT_DELTA,
      FREMARKER = FREMARKER + :IN_REMARKER_DELTA
  where FID = :IN_ID;
  update DPROBLEM set FATTEMPTSCOUNT = FATTEMPTSCOUNT + :IN_ATTEMPTSCOUNT_DELTA,
      FACCEPTSCOUNT = FACCEPTSCOUNT + :IN_ACCEPTSCOUNT_DELTA, FREJECTSCOUNT = FREJECTSCOUNT + :IN_REJECTSCOUNT_DELTA
  where FID = :IN_PROBLEMID;
  update DUSER set FATTEMPTSCOUNT = FATTEMPTSCOUNT + :IN_ATTEMPTSCOUNT_DELTA,
      FACCEPTSCOUNT = FACCEPTSCOUNT + :IN_ACCEPTSCOUNT_DELTA, FREJECTSCOUNT = FREJECTSCOUNT + :IN_REJECTSCOUNT_DELTA
  where FID = :IN_AUTHORID;
end^
