-- Submissions. Of the verdicts, the procedures know 0 and 1 (waiting) and 15 (suspended).

create table DATTEMPT (
  FID integer not null constraint PK_DATTEMPT primary key,
  FPROBLEMID integer not null,
  FAUTHORID integer not null,
  FPROBLEMWATCHID integer not null,
  FTESTID integer not null,  -- the test that decided the verdict
  FCREATED timestamp not null,
  FTIMEHIT integer not null,  -- milliseconds
  FMEMORYHIT integer not null,  -- kilobytes
  FSYNTAX integer not null,
  FCOMPILER integer not null,
  FVERDICT integer not null,
  FMACHINE integer not null,  -- the one that claimed it
  FSOLVERSRCFN varchar(80) not null,
  FSOLVERSRC blob sub_type 0 segment size 4096,
  FREPORTTXT blob sub_type 0 segment size 4096
)^

-- There is no descending index on FID on purpose: the optimiser would walk it, through the whole archive, to spare
-- itself sorting the few submissions of one watch.
create index DATTEMPT_AID_A on DATTEMPT (FAUTHORID)^
create index DATTEMPT_PID_A on DATTEMPT (FPROBLEMID)^
create index DATTEMPT_PWID_A on DATTEMPT (FPROBLEMWATCHID)^
create index DATTEMPT_VRD_A on DATTEMPT (FVERDICT)^

create sequence GATTEMPT_ID^
create or alter procedure GATTEMPT_GENID returns (FID integer) as
begin
  FID = gen_id(GATTEMPT_ID, 1);
  suspend;
end^

create or alter procedure DATTEMPT_CREATE (IN_ID integer, IN_PROBLEMID integer, IN_AUTHORID integer,
    IN_PROBLEMWATCHID integer, IN_CREATED timestamp, IN_SYNTAX integer, IN_COMPILER integer,
    IN_SOLVERSRCFN varchar(80)) as
begin
  insert into DATTEMPT (FID, FPROBLEMID, FAUTHORID, FPROBLEMWATCHID, FTESTID, FCREATED, FTIMEHIT, FMEMORYHIT, FSYNTAX,
      FCOMPILER, FVERDICT, FMACHINE, FSOLVERSRCFN)
  values (:IN_ID, :IN_PROBLEMID, :IN_AUTHORID, :IN_PROBLEMWATCHID, 0, :IN_CREATED, 0, 0, :IN_SYNTAX, :IN_COMPILER, 0, 0,
      :IN_SOLVERSRCFN);
  execute procedure DPROBLEMWATCH_MARK(:IN_PROBLEMWATCHID, :IN_PROBLEMID);
end^

-- A judging machine's claim. The first update takes the row's lock, which puts two claimants in order; each learns
-- whether it won by reading the row back.
create or alter procedure DATTEMPT_CATCH (IN_ID integer, IN_VERDICT integer, IN_MACHINE integer) as
begin
  update DATTEMPT set FVERDICT = FVERDICT where FID = :IN_ID;
  update DATTEMPT set FVERDICT = :IN_VERDICT, FMACHINE = :IN_MACHINE where FID = :IN_ID and FVERDICT in (0, 1);
end^

create or alter procedure DATTEMPT_PROPS (IN_ID integer, IN_PROBLEMID integer, IN_PROBLEMWATCHID integer,
    IN_TESTID integer, IN_TIMEHIT integer, IN_MEMORYHIT integer, IN_VERDICT integer) as
begin
  update DATTEMPT set FTESTID = :IN_TESTID, FTIMEHIT = :IN_TIMEHIT, FMEMORYHIT = :IN_MEMORYHIT, FVERDICT = :IN_VERDICT
  where FID = :IN_ID;
  execute procedure DPROBLEMWATCH_MARK(:IN_PROBLEMWATCHID, :IN_PROBLEMID);
end^

-- What an administrator may do to one submission...
create or alter procedure DATTEMPT_DELETE (IN_ID integer, IN_PROBLEMID integer, IN_PROBLEMWATCHID integer) as
begin
  delete from DATTEMPT where FID = :IN_ID;
  execute procedure DPROBLEMWATCH_MARK(:IN_PROBLEMWATCHID, :IN_PROBLEMID);
end^

create or alter procedure DATTEMPT_REJUDGE (IN_ID integer, IN_PROBLEMID integer, IN_PROBLEMWATCHID integer) as
begin
  update DATTEMPT set FTESTID = 0, FTIMEHIT = 0, FMEMORYHIT = 0, FVERDICT = 0, FMACHINE = 0, FREPORTTXT = null
  where FID = :IN_ID;
  execute procedure DPROBLEMWATCH_MARK(:IN_PROBLEMWATCHID, :IN_PROBLEMID);
end^

create or alter procedure DATTEMPT_SUSPEND (IN_ID integer, IN_PROBLEMID integer, IN_PROBLEMWATCHID integer) as
begin
  update DATTEMPT set FTESTID = 0, FTIMEHIT = 0, FMEMORYHIT = 0, FVERDICT = 15, FMACHINE = 0 where FID = :IN_ID;
  execute procedure DPROBLEMWATCH_MARK(:IN_PROBLEMWATCHID, :IN_PROBLEMID);
end^

-- ...to all those of one watch...
create or alter procedure DPROBLEMWATCH_CLEAR (IN_ID integer, IN_PROBLEMID integer) as
begin
  delete from DATTEMPT where FPROBLEMWATCHID = :IN_ID;
  execute procedure DPROBLEMWATCH_MARK(:IN_ID, :IN_PROBLEMID);
end^

create or alter procedure DPROBLEMWATCH_REJUDGE (IN_ID integer, IN_PROBLEMID integer) as
begin
  update DATTEMPT set FTESTID = 0, FTIMEHIT = 0, FMEMORYHIT = 0, FVERDICT = 0, FMACHINE = 0, FREPORTTXT = null
  where FPROBLEMWATCHID = :IN_ID;
  execute procedure DPROBLEMWATCH_MARK(:IN_ID, :IN_PROBLEMID);
end^

create or alter procedure DPROBLEMWATCH_SUSPEND (IN_ID integer, IN_PROBLEMID integer) as
begin
  update DATTEMPT set FTESTID = 0, FTIMEHIT = 0, FMEMORYHIT = 0, FVERDICT = 15, FMACHINE = 0
  where FPROBLEMWATCHID = :IN_ID;
  execute procedure DPROBLEMWATCH_MARK(:IN_ID, :IN_PROBLEMID);
end^

-- ...and to all those of one problem.
create or alter procedure DPROBLEM_CLEAR (IN_ID integer, IN_CONTESTID integer) as
begin
  delete from DATTEMPT where FPROBLEMID = :IN_ID;
  execute procedure DPROBLEM_MARK(:IN_ID, :IN_CONTESTID);
end^

create or alter procedure DPROBLEM_REJUDGE (IN_ID integer, IN_CONTESTID integer) as
begin
  update DATTEMPT set FTESTID = 0, FTIMEHIT = 0, FMEMORYHIT = 0, FVERDICT = 0, FMACHINE = 0, FREPORTTXT = null
  where FPROBLEMID = :IN_ID;
  execute procedure DPROBLEM_MARK(:IN_ID, :IN_CONTESTID);
end^

create or alter procedure DPROBLEM_SUSPEND (IN_ID integer, IN_CONTESTID integer) as
begin
  update DATTEMPT set FTESTID = 0, FTIMEHIT = 0, FMEMORYHIT = 0, FVERDICT = 15, FMACHINE = 0 where FPROBLEMID = :IN_ID;
  execute procedure DPROBLEM_MARK(:IN_ID, :IN_CONTESTID);
end^
