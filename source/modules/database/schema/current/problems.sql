-- Problems, with their test pairs and the pictures of their statements.

create table DPROBLEM (
  FID integer not null constraint PK_DPROBLEM primary key,
  FCONTESTID integer not null,
  FSECTIONID integer not null,
  FVOLUMEID integer not null,
  FDISCUSSID integer not null,
  FCREATED timestamp not null,
  FATTEMPTSCOUNT integer not null,  -- this and the next two: sums over the problem's watches
  FACCEPTSCOUNT integer not null,
  FREJECTSCOUNT integer not null,
  FPERCENTAGE integer not null,
  FSTYLE integer not null,
  FDIFFICULTY integer not null,  -- 0 not set, 1 to 5
  FREADINESS integer not null,  -- 2 when it accepts submissions
  FAUTOLIMITS integer not null,
  FTIMELIMITNATIVE integer not null,  -- times are milliseconds
  FTIMELIMITJAVAVM integer not null,
  FTIMELIMITDOTNET integer not null,
  FTIMELIMITCUSTOM integer not null,
  FMEMORYLIMITNATIVE integer not null,  -- memory is kilobytes
  FMEMORYLIMITJAVAVM integer not null,
  FMEMORYLIMITDOTNET integer not null,
  FMEMORYLIMITCUSTOM integer not null,
  FPRECONTESTRU varchar(80) not null,  -- the labels, such as "A", order each kind of list
  FPRECONTESTEN varchar(80) not null,
  FPRESECTIONRU varchar(80) not null,
  FPRESECTIONEN varchar(80) not null,
  FPREVOLUMERU varchar(80) not null,
  FPREVOLUMEEN varchar(80) not null,
  FNAMERU varchar(80) not null,
  FNAMEEN varchar(80) not null,
  FHINTRU varchar(80) not null,
  FHINTEN varchar(80) not null,
  FNOTERU varchar(80) not null,
  FNOTEEN varchar(80) not null,
  FSTATEMENTRU blob sub_type 0 segment size 4096,
  FSTATEMENTEN blob sub_type 0 segment size 4096
)^

create index DPROBLEM_CID_A on DPROBLEM (FCONTESTID)^
create index DPROBLEM_SID_A on DPROBLEM (FSECTIONID)^
create index DPROBLEM_VID_A on DPROBLEM (FVOLUMEID)^

create sequence GPROBLEM_ID^
create or alter procedure GPROBLEM_GENID returns (FID integer) as
begin
  FID = gen_id(GPROBLEM_ID, 1);
  suspend;
end^

create or alter procedure DPROBLEM_CREATE (IN_ID integer, IN_CONTESTID integer, IN_SECTIONID integer,
    IN_VOLUMEID integer, IN_CREATED timestamp, IN_STYLE integer, IN_DIFFICULTY integer, IN_READINESS integer,
    IN_AUTOLIMITS integer, IN_TIMELIMITNATIVE integer, IN_TIMELIMITJAVAVM integer, IN_TIMELIMITDOTNET integer,
    IN_TIMELIMITCUSTOM integer, IN_MEMORYLIMITNATIVE integer, IN_MEMORYLIMITJAVAVM integer,
    IN_MEMORYLIMITDOTNET integer, IN_MEMORYLIMITCUSTOM integer, IN_PRECONTESTRU varchar(80),
    IN_PRECONTESTEN varchar(80), IN_PRESECTIONRU varchar(80), IN_PRESECTIONEN varchar(80), IN_PREVOLUMERU varchar(80),
    IN_PREVOLUMEEN varchar(80), IN_NAMERU varchar(80), IN_NAMEEN varchar(80), IN_HINTRU varchar(80),
    IN_HINTEN varchar(80), IN_NOTERU varchar(80), IN_NOTEEN varchar(80)) as
begin
  insert into DPROBLEM (FID, FCONTESTID, FSECTIONID, FVOLUMEID, FDISCUSSID, FCREATED, FATTEMPTSCOUNT, FACCEPTSCOUNT,
      FREJECTSCOUNT, FPERCENTAGE, FSTYLE, FDIFFICULTY, FREADINESS, FAUTOLIMITS, FTIMELIMITNATIVE, FTIMELIMITJAVAVM,
      FTIMELIMITDOTNET, FTIMELIMITCUSTOM, FMEMORYLIMITNATIVE, FMEMORYLIMITJAVAVM, FMEMORYLIMITDOTNET,
      FMEMORYLIMITCUSTOM, FPRECONTESTRU, FPRECONTESTEN, FPRESECTIONRU, FPRESECTIONEN, FPREVOLUMERU, FPREVOLUMEEN,
      FNAMERU, FNAMEEN, FHINTRU, FHINTEN, FNOTERU, FNOTEEN)
  values (:IN_ID, :IN_CONTESTID, :IN_SECTIONID, :IN_VOLUMEID, 0, :IN_CREATED, 0, 0, 0, 0, :IN_STYLE, :IN_DIFFICULTY,
      :IN_READINESS, :IN_AUTOLIMITS, :IN_TIMELIMITNATIVE, :IN_TIMELIMITJAVAVM, :IN_TIMELIMITDOTNET, :IN_TIMELIMITCUSTOM,
      :IN_MEMORYLIMITNATIVE, :IN_MEMORYLIMITJAVAVM, :IN_MEMORYLIMITDOTNET, :IN_MEMORYLIMITCUSTOM, :IN_PRECONTESTRU,
      :IN_PRECONTESTEN, :IN_PRESECTIONRU, :IN_PRESECTIONEN, :IN_PREVOLUMERU, :IN_PREVOLUMEEN, :IN_NAMERU, :IN_NAMEEN,
      :IN_HINTRU, :IN_HINTEN, :IN_NOTERU, :IN_NOTEEN);
  update DCONTEST set FPROBLEMSCOUNT = FPROBLEMSCOUNT + 1 where FID = :IN_CONTESTID;
  update DSECTION set FPROBLEMSCOUNT = FPROBLEMSCOUNT + 1 where FID = :IN_SECTIONID;
  update DVOLUME set FPROBLEMSCOUNT = FPROBLEMSCOUNT + 1 where FID = :IN_VOLUMEID;
  update DCONTEST set FREMARKER = FREMARKER + 1 where FID = :IN_CONTESTID;
end^

create or alter procedure DPROBLEM_PROPS (IN_ID integer, IN_CONTESTID integer, IN_SECTIONID integer,
    IN_VOLUMEID integer, IN_DISCUSSID integer, IN_STYLE integer, IN_DIFFICULTY integer, IN_READINESS integer,
    IN_AUTOLIMITS integer, IN_TIMELIMITNATIVE integer, IN_TIMELIMITJAVAVM integer, IN_TIMELIMITDOTNET integer,
    IN_TIMELIMITCUSTOM integer, IN_MEMORYLIMITNATIVE integer, IN_MEMORYLIMITJAVAVM integer,
    IN_MEMORYLIMITDOTNET integer, IN_MEMORYLIMITCUSTOM integer, IN_PRECONTESTRU varchar(80),
    IN_PRECONTESTEN varchar(80), IN_PRESECTIONRU varchar(80), IN_PRESECTIONEN varchar(80), IN_PREVOLUMERU varchar(80),
    IN_PREVOLUMEEN varchar(80), IN_NAMERU varchar(80), IN_NAMEEN varchar(80), IN_HINTRU varchar(80),
    IN_HINTEN varchar(80), IN_NOTERU varchar(80), IN_NOTEEN varchar(80)) as
  declare OLD_CONTESTID integer;
  declare OLD_SECTIONID integer;
  declare OLD_VOLUMEID integer;
begin
  select FCONTESTID, FSECTIONID, FVOLUMEID from DPROBLEM where FID = :IN_ID
  into :OLD_CONTESTID, :OLD_SECTIONID, :OLD_VOLUMEID;
  if (OLD_CONTESTID <> IN_CONTESTID) then begin
    update DCONTEST set FPROBLEMSCOUNT = FPROBLEMSCOUNT - 1 where FID = :OLD_CONTESTID;
    update DCONTEST set FPROBLEMSCOUNT = FPROBLEMSCOUNT + 1 where FID = :IN_CONTESTID;
    update DCONTEST set FREMARKER = FREMARKER + 1 where FID = :OLD_CONTESTID;
  end
  if (OLD_SECTIONID <> IN_SECTIONID) then begin
    update DSECTION set FPROBLEMSCOUNT = FPROBLEMSCOUNT - 1 where FID = :OLD_SECTIONID;
    update DSECTION set FPROBLEMSCOUNT = FPROBLEMSCOUNT + 1 where FID = :IN_SECTIONID;
  end
  if (OLD_VOLUMEID <> IN_VOLUMEID) then begin
    update DVOLUME set FPROBLEMSCOUNT = FPROBLEMSCOUNT - 1 where FID = :OLD_VOLUMEID;
    update DVOLUME set FPROBLEMSCOUNT = FPROBLEMSCOUNT + 1 where FID = :IN_VOLUMEID;
  end
  update DCONTEST set FREMARKER = FREMARKER + 1 where FID = :IN_CONTESTID;
  update DPROBLEM set FCONTESTID = :IN_CONTESTID, FSECTIONID = :IN_SECTIONID, FVOLUMEID = :IN_VOLUMEID,
      FDISCUSSID = :IN_DISCUSSID, FSTYLE = :IN_STYLE, FDIFFICULTY = :IN_DIFFICULTY, FREADINESS = :IN_READINESS,
      FAUTOLIMITS = :IN_AUTOLIMITS, FTIMELIMITNATIVE = :IN_TIMELIMITNATIVE, FTIMELIMITJAVAVM = :IN_TIMELIMITJAVAVM,
      FTIMELIMITDOTNET = :IN_TIMELIMITDOTNET, FTIMELIMITCUSTOM = :IN_TIMELIMITCUSTOM,
      FMEMORYLIMITNATIVE = :IN_MEMORYLIMITNATIVE, FMEMORYLIMITJAVAVM = :IN_MEMORYLIMITJAVAVM,
      FMEMORYLIMITDOTNET = :IN_MEMORYLIMITDOTNET, FMEMORYLIMITCUSTOM = :IN_MEMORYLIMITCUSTOM,
      FPRECONTESTRU = :IN_PRECONTESTRU, FPRECONTESTEN = :IN_PRECONTESTEN, FPRESECTIONRU = :IN_PRESECTIONRU,
      FPRESECTIONEN = :IN_PRESECTIONEN, FPREVOLUMERU = :IN_PREVOLUMERU, FPREVOLUMEEN = :IN_PREVOLUMEEN,
      FNAMERU = :IN_NAMERU, FNAMEEN = :IN_NAMEEN, FHINTRU = :IN_HINTRU, FHINTEN = :IN_HINTEN, FNOTERU = :IN_NOTERU,
      FNOTEEN = :IN_NOTEEN
  where FID = :IN_ID;
end^

-- Its figures and its discussion topic stay.
create or alter procedure DPROBLEM_DELETE (IN_ID integer, IN_CONTESTID integer, IN_SECTIONID integer,
    IN_VOLUMEID integer) as
begin
  delete from DPROBLEM where FID = :IN_ID;
  delete from DPROBLEMWATCH where FPROBLEMID = :IN_ID;
  delete from DJUDGE where FPROBLEMID = :IN_ID;
  delete from DTEST where FPROBLEMID = :IN_ID;
  delete from DATTEMPT where FPROBLEMID = :IN_ID;
  update DCONTEST set FPROBLEMSCOUNT = FPROBLEMSCOUNT - 1 where FID = :IN_CONTESTID;
  update DSECTION set FPROBLEMSCOUNT = FPROBLEMSCOUNT - 1 where FID = :IN_SECTIONID;
  update DVOLUME set FPROBLEMSCOUNT = FPROBLEMSCOUNT - 1 where FID = :IN_VOLUMEID;
  update DCONTEST set FREMARKER = FREMARKER + 1 where FID = :IN_CONTESTID;
end^

create table DTEST (
  FID integer not null constraint PK_DTEST primary key,
  FPROBLEMID integer not null,
  FNUMBER integer not null,
  FINPUTTXTFN varchar(80) not null,
  FPATTERNTXTFN varchar(80) not null,
  FINPUTTXT blob sub_type 0 segment size 4096,
  FPATTERNTXT blob sub_type 0 segment size 4096
)^

create index DTEST_PID_NUM_A on DTEST (FPROBLEMID, FNUMBER)^

create sequence GTEST_ID^
create or alter procedure GTEST_GENID returns (FID integer) as
begin
  FID = gen_id(GTEST_ID, 1);
  suspend;
end^

create or alter procedure DTEST_CREATE (IN_ID integer, IN_PROBLEMID integer, IN_NUMBER integer,
    IN_INPUTTXTFN varchar(80), IN_PATTERNTXTFN varchar(80)) as
begin
  insert into DTEST (FID, FPROBLEMID, FNUMBER, FINPUTTXTFN, FPATTERNTXTFN)
  values (:IN_ID, :IN_PROBLEMID, :IN_NUMBER, :IN_INPUTTXTFN, :IN_PATTERNTXTFN);
end^

create or alter procedure DTEST_DELETE (IN_ID integer) as
begin
  delete from DTEST where FID = :IN_ID;
end^

create table DFIGURE (
  FID integer not null constraint PK_DFIGURE primary key,
  FPROBLEMID integer not null,
  FNUMBER integer not null,
  FIMAGERUFN varchar(80) not null,
  FIMAGEENFN varchar(80) not null,
  FIMAGERU blob sub_type 0 segment size 4096,
  FIMAGEEN blob sub_type 0 segment size 4096
)^

create index DFIGURE_PID_NUM_A on DFIGURE (FPROBLEMID, FNUMBER)^

create sequence GFIGURE_ID^
create or alter procedure GFIGURE_GENID returns (FID integer) as
begin
  FID = gen_id(GFIGURE_ID, 1);
  suspend;
end^

create or alter procedure DFIGURE_CREATE (IN_ID integer, IN_PROBLEMID integer, IN_NUMBER integer,
    IN_IMAGERUFN varchar(80), IN_IMAGEENFN varchar(80)) as
begin
  insert into DFIGURE (FID, FPROBLEMID, FNUMBER, FIMAGERUFN, FIMAGEENFN)
  values (:IN_ID, :IN_PROBLEMID, :IN_NUMBER, :IN_IMAGERUFN, :IN_IMAGEENFN);
end^

create or alter procedure DFIGURE_DELETE (IN_ID integer) as
begin
  delete from DFIGURE where FID = :IN_ID;
end^
