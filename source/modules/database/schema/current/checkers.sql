-- Checkers. They wait, are claimed and get a verdict as submissions do, but count nowhere.

create table DJUDGE (
  FID integer not null constraint PK_DJUDGE primary key,
  FPROBLEMID integer not null,
  FAUTHORID integer not null,
  FPROBLEMWATCHID integer not null,
  FCREATED timestamp not null,
  FSYNTAX integer not null,
  FCOMPILER integer not null,
  FVERDICT integer not null,  -- 12 when it is built and approved
  FMACHINE integer not null,
  FCHECKERSRCFN varchar(80) not null,
  FCHECKERSRC blob sub_type 0 segment size 4096,
  FCHECKERTGT blob sub_type 0 segment size 4096,  -- the built program
  FREPORTTXT blob sub_type 0 segment size 4096
)^

create index DJUDGE_PID_A on DJUDGE (FPROBLEMID)^
create index DJUDGE_VRD_A on DJUDGE (FVERDICT)^

create sequence GJUDGE_ID^
create or alter procedure GJUDGE_GENID returns (FID integer) as
begin
  FID = gen_id(GJUDGE_ID, 1);
  suspend;
end^

create or alter procedure DJUDGE_CREATE (IN_ID integer, IN_PROBLEMID integer, IN_AUTHORID integer,
    IN_PROBLEMWATCHID integer, IN_CREATED timestamp, IN_SYNTAX integer, IN_COMPILER integer,
    IN_CHECKERSRCFN varchar(80)) as
begin
  insert into DJUDGE (FID, FPROBLEMID, FAUTHORID, FPROBLEMWATCHID, FCREATED, FSYNTAX, FCOMPILER, FVERDICT, FMACHINE,
      FCHECKERSRCFN)
  values (:IN_ID, :IN_PROBLEMID, :IN_AUTHORID, :IN_PROBLEMWATCHID, :IN_CREATED, :IN_SYNTAX, :IN_COMPILER, 0, 0,
      :IN_CHECKERSRCFN);
end^

-- See DATTEMPT_CATCH.
create or alter procedure DJUDGE_CATCH (IN_ID integer, IN_VERDICT integer, IN_MACHINE integer) as
begin
  update DJUDGE set FVERDICT = FVERDICT where FID = :IN_ID;
  update DJUDGE set FVERDICT = :IN_VERDICT, FMACHINE = :IN_MACHINE where FID = :IN_ID and FVERDICT in (0, 1);
end^

create or alter procedure DJUDGE_PROPS (IN_ID integer, IN_VERDICT integer) as
begin
  update DJUDGE set FVERDICT = :IN_VERDICT where FID = :IN_ID;
end^

create or alter procedure DJUDGE_DELETE (IN_ID integer) as
begin
  delete from DJUDGE where FID = :IN_ID;
end^
