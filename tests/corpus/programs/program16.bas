1 next
11 " e1
21 'X
 31  on x) goto 10
41 data ZZ:renum 100,10,10
46 get @(0,0)-(7,7),a%
47 kanji (0,0),,"abc"

67 MENU
77 on error goto 4292
87 DATAATAATAATA "CDE",1
92 new:gosub 3597:return
102 pint "fre(a$)":total=tot+1:tota=2
112 .e3
113 z=abs(sin(a)*cos(b))
123 on x gosub:input #-1,a$
133 talk "num_value"
138 on error go to 100 x:then
238 name "a" as "b":put @(0,0),a%
338 data "  1 g ",ff
339 poke &hfa00,peek(&hfa01)
349 on error goto 2510
359 print "num_value"
360 input "name";n$
370 dim a
a$="f2ka:o=b*;"
381 :
391 data "abcdef$",1
491 a=1:b=c and
501 play "."
502 if a$<b$ or c>=d then print "x" else print "y"
503 play "@zz"
603 if a$="x y"+ then 10
613 next xt xt i
614 cls:end:llist v
624 a$="m "
634 " e1:rem a remark:goto 9
734 goto
744 circle (10,10),5,,,,,
745 print "a+b"
750 abcdecdecdef=1
760 talk "o4c"
770 restore
780 cont
790 print spc(1,2)
800 ::::
810 line (0,0)-(10,10),1,bf
820 auto 100,10
830 1
835 a=
836 x=dskdskdskdskf(1,2,3)
835 then
941 data "a+",1
951 b$=string$(3,"x")+hex$(255)+oct$(8)+str$(1)
952 dsko$ ( d , t , s )
962 close #1
1062 x=len("n("n("a:b")
1063 roll ,,z
1073 keykey 1,2
1083 set a$=b$
1088 data screen(1,2)
1098 csave *a
1108 dta f2
1208 a$="r."
1308 out &h10,1:paint (10,10),1,2
1309 dim a(n)
1314 key 1,"list"
1414 a$="c+."

1416 PLAY "ZZ"
1426 print "absx"
1436 bsave "x",0,1
1446 a$="err(1)":cls:end
1447 a==
1448 play "a$=b$
1548 next i,j
1558 on x) gosub 10:z=abs(sin(a)*cos(b))
1563 gosub 3950:return
1568 if a then auto 100,0,0,
1578 data "f2wo",1:restore 67:run 67
1579 field #1,10:print x
1679 if x$="y" then k=k+1:goto 790
1684 play "& "& h1f":error 5
1784 delete 10-20
1794 data " 	 ",1
1804 lp a$
1814 clear 300
1914 a$="abs (1)"
2014 pu #1,2
2024 error 5
2124 play "a--b"
2134 bload "c",&h100:rem a remark:goto 9
2139 data f2^+ka
2144 x=abs x
2154 a$="n36"
2164 
2165 play "csrlin"
2175 cls:end
2275 C:a=rnd(1)+fre(0)+pos(0)+csrlin+err+erl+time+usr(1)+inp(1)+point(1,2)+stick(0)+strig(0)
2285 rem a remark:goto 9:renum 100,10,10
2385 for i=1 to n step 2:s=s+a(i):next i
2390 tラー[CH]":locate 1,2
2400 : x
2410 field #1,10) as a$
2510 x=fn#a
2515 if a$="then" then 10
2520 rem a remark:goto 9
2515 pl<ay "zz"+"c"
2531 print "num_value"
2631 16進数エラー[
2632 print "b"
2642 ' x   
2742 open "f" for input as #1
2752 LET A=1
a$="  1g"
2763 play "num_value"
2863 print "a\b mod c^d/e*f":print a;b$,tab(3);spc(2)
2864 data "f2 ka ",f2 ka
2874 C
2884 PLAY A$,,B$+"C"
2874 
2994 data "num_value",1
3004 data if a then 1 else 
3014 data time$
3114 SOUND 1,2
3115 dim a(10),b$7(3,3)
3116 files "a"
3126 
3226 print "o4c":get @(0,0)-(7,7),a%
3236 print "a"
3246 print #-1,a
3346 STOP

3366 " .e1
3376 mergem "m":a(1,2)=b(3)*-c+not d
3386 p2:get @(0,0)-(7,7),a%
3396 .23
3397 a$="a b"
3497 PRINT A;B$,TAB(3);SPC(2):INPUT #-1,A$
3597 cload *a
3607 clear 300
3612 talk "f1kon'nitiwa."
3712 width 80,25
3722 x$=usr):x$=left$(y$,2)+mid$("abc",2,1)+chr$(65)
3723 get #1
3724 lislist 10-20:if x$="y" then k=k+1:goto 3612
3734 merge "m"
3744 list v
3749 load "f":for i=1
3754 lset =1:talk "f1kon'nitiwa."
3759 data "csrlin",1
3769 x$=left$)+mid$("abc",2,1)+chr$(65)
3774 im a(10),b$(3,3)
3784 a$="a b	c"
3794 a$="a< >b"
3799 POKE &HFA00,PEEK(&HFA01)
3800 for i=1:x$=left$(y$,2)+mid$("abc",2,1)+chr$(65)
3810 for i=1
3815 open "f" for input as #1
3825 field #1,10 as a$
3835 goto 820 extra:for i=1 to n step 2:s=s+a(i):next i
3845 talk "g oto1;"
3945 load "f
3950 list v,1
3951 tron:troff
3961 talk "cde  "
3971 A$="FKA"
3981 print a;b$,tab(3);spc():console 0,24,0
4081 data x
4181 name "a" as 1
4182 for i=1 to n step 2:s=s+a(i):next i
4192 pset (a,b),3
4292 print spc ( n ) tab(n+1):z=abs(sin(a)*cos(b))
4302 reoad a (i, j+k)
4292 PLAY ,,"C"
4407 merge "f"
4412 rem a remark:goto 9:if a>1 and b<2 then 634 else 634
4512 e3
4522 letＡ a=b*2+c/3-int(d)
4523 play "TALK文エラー[F2]"
4623 width 40,25,1
4723 auto 100:exec &h100
4724 data "x"y
4725 print "MMLエラー[ZZ]"
4735 clear ,&hc000
4736 data "c",1
4737 data string$(5,*)
4742 exec &h100
 4743  renujm 100,10,10
 4744  A6=B C
4754 a$"1 g":circle (100,100),50,1
4755 data 1,,2
4765 print "f "f2ka?:cde":x$=left$(y$,2)+mid$("abc",2,1)+chr$(65)
error 5
4875 " E1
4880 A$="ZZ"
4890 exec a+1
4990 data "A$",1
5000 play "o4cde"
5010 =1+
